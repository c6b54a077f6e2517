#pragma once
// The layout pass over a UI tree: safe-area fitters first (top down), then sizes bottom up, one
// axis at a time (layout groups measure their children, content size fitters apply), then layout
// groups place their children top down. Nodes whose own active flag is off are skipped, so a
// tree can be laid out before its scene goes live. Root canvases run it once a frame, keeping the
// tree's layout nodes until the runtime's structure changes; tests and widgets run it on demand to
// read positions right after a change.

#include <cstdint>
#include <vector>

namespace engine {

class ContentSizeFitter;
class GameObject;
class LayoutGroup;
class RectTransform;
class Runtime;
class SafeAreaFitter;

class LayoutRebuilder {
public:
    // A node that takes part in layout, with its enabled layout components.
    struct Node {
        LayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
        SafeAreaFitter* safeArea = nullptr;
    };

    // The layout nodes of one tree as last collected. A copy starts empty: its nodes belong to
    // the tree it was collected from.
    class Cache {
    public:
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) {
            Forget();
            return *this;
        }

        void Forget() {
            _nodes.clear();
            _collected = false;
        }

    private:
        friend class LayoutRebuilder;
        std::vector<Node> _nodes;
        std::uint64_t _revision = 0;
        bool _collected = false;
    };

    static void Rebuild(GameObject& root);
    // The same pass, collecting the tree's nodes again only when the runtime's structure has
    // changed since the cache was filled.
    static void Rebuild(GameObject& root, Cache& cache);
    // The whole tree of the root canvas holding the rect, or the rect's own tree off any canvas.
    static void ForceRebuildLayout(RectTransform& rect);
    // Every enabled canvas that is a root canvas.
    static void RebuildAll(Runtime& runtime);

private:
    static void Run(const std::vector<Node>& nodes);
};

}  // namespace engine
