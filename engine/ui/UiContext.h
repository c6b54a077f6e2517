#pragma once
// What a UI node inherits from the tree above it: its geometry, the combined canvas-group state,
// the clip rect of masks above it, its layer's sorting order and whether it sits on a canvas.
// Of() derives it for one node by walking down from its root canvas; a walk over a whole tree
// derives each child's context from its parent's with Enter(). A node without a RectTransform
// takes its parent's geometry.

#include <optional>

#include "engine/ui/Rect.h"
#include "engine/ui/RectGeometry.h"

namespace engine {

class Canvas;
class GameObject;

struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

struct UiContext {
    const GameObject* node = nullptr;
    RectGeometry geometry;
    CanvasGroupState group;
    // In y-up pixels; none when no mask is above the node.
    std::optional<Rect> clip;
    int sortingOrder = 0;
    bool onCanvas = false;
    // The node holds an enabled canvas (it draws as a layer of its own).
    bool startsLayer = false;
    // The node holds an enabled RectMask, clipping its descendants.
    bool masksChildren = false;

    // The context of any node; one off every canvas has an empty rect at the origin.
    static UiContext Of(const GameObject& node);
    // The context at a root canvas's own object.
    static UiContext ForCanvas(const Canvas& rootCanvas);
    // The context of a child of this context's node.
    [[nodiscard]] UiContext Enter(const GameObject& child) const;

    // Whether a y-up pixel is inside the clip (always, when unclipped).
    [[nodiscard]] bool ClipContains(Vec2 pixel) const { return !clip || clip->Contains(pixel); }
};

}  // namespace engine
