#pragma once
// The rectangle of a UI node, placed in its parent's rectangle: anchors (fractions of the parent
// rect, (0, 0) its lower-left corner), a pivot (a fraction of its own rect), the pivot's offset
// from the anchors' reference point and the size beyond the anchors' span, in canvas units, y up.
// Rects are derived from the parent chain on every query; the object's Transform local scale
// scales the node and its children about the pivot (layout ignores it).

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectGeometry.h"

namespace engine {

class RectTransform final : public Component {
public:
    static constexpr Vec2 kDefaultSize{100.0f, 100.0f};

    // The object's RectTransform, added when it has none.
    static RectTransform& Ensure(GameObject& object);

    // Queries: the values as set.
    [[nodiscard]] Vec2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return _anchorMax; }
    [[nodiscard]] Vec2 Pivot() const { return _pivot; }
    [[nodiscard]] Vec2 AnchoredPosition() const { return _anchoredPosition; }
    [[nodiscard]] Vec2 SizeDelta() const { return _sizeDelta; }
    // The lower-left and upper-right corners' offsets from their anchors.
    [[nodiscard]] Vec2 OffsetMin() const;
    [[nodiscard]] Vec2 OffsetMax() const;

    // Layout math against a parent rect (in the parent's own space).
    [[nodiscard]] Vec2 SizeIn(Vec2 parentSize) const;
    [[nodiscard]] Vec2 PivotPositionIn(const Rect& parentRect) const;
    // This node's geometry inside its parent's, given its own local scale.
    [[nodiscard]] RectGeometry PlaceIn(const RectGeometry& parent, Vec2 localScale) const;

    // Derived from the tree as it is now.
    [[nodiscard]] RectGeometry Geometry() const;
    // Own rect relative to the pivot, canvas units, unscaled.
    [[nodiscard]] Rect LocalRect() const { return Geometry().rect; }
    [[nodiscard]] Vec2 Size() const { return LocalRect().Size(); }
    [[nodiscard]] Rect CanvasBounds() const { return Geometry().CanvasRect(); }
    [[nodiscard]] ScreenRect ScreenBounds() const { return Geometry().ScreenBounds(); }
    // The rect's centre as a top-left screen point.
    [[nodiscard]] Vec2 ScreenCenter() const;
    // The parent rect's size (zero for a node with no parent).
    [[nodiscard]] Vec2 ParentSize() const;
    // A top-left screen point in this node's local space (relative to its pivot).
    [[nodiscard]] Vec2 ScreenToLocal(Vec2 screenPoint) const;

    // Commands.
    void SetAnchorMin(Vec2 anchor) { _anchorMin = anchor; }
    void SetAnchorMax(Vec2 anchor) { _anchorMax = anchor; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
    void SetSizeDelta(Vec2 size) { _sizeDelta = size; }
    // Moves one corner, keeping the other where it is.
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Anchors spanning the whole parent, with the given inner margins (left/bottom, right/top).
    void Stretch(Vec2 offsetMin = {}, Vec2 offsetMax = {});
    // Gives the rect this size along an axis (0: x, 1: y) whatever its anchors span.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Pins an axis to the parent's left (x) or top (y) edge: the rect starts inset units in from
    // that edge and is size long. Layout groups place their children with this.
    void SetInsetFromTopLeft(int axis, float inset, float size);

private:
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta = kDefaultSize;
};

}  // namespace engine
