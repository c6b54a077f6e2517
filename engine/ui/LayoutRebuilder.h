#pragma once
// The layout pass over a UI tree: safe-area fitters first (top down), then sizes bottom up, one
// axis at a time (layout groups measure their children, content size fitters apply), then layout
// groups place their children top down. Nodes whose own active flag is off are skipped, so a
// tree can be laid out before its scene goes live. Root canvases run it once a frame; tests and
// widgets run it on demand to read positions right after a change.

namespace engine {

class GameObject;
class RectTransform;
class Runtime;

class LayoutRebuilder {
public:
    static void Rebuild(GameObject& root);
    // The whole tree of the root canvas holding the rect, or the rect's own tree off any canvas.
    static void ForceRebuildLayout(RectTransform& rect);
    // Every enabled canvas that is a root canvas.
    static void RebuildAll(Runtime& runtime);
};

}  // namespace engine
