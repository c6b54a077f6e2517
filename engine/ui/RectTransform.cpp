/*
 * Turns anchors, pivot, anchored position and size delta into rects, and turns wanted edges or
 * sizes back into those values. PlaceIn does one parent-to-child step, using SizeIn and
 * PivotPositionIn; queries about the tree go through UiContext and store nothing here. Setters
 * change only the fields, so later queries see the new values at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiContext.h"

namespace engine {

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

Vec2 RectTransform::OffsetMin() const {
    return {_anchoredPosition.x - _sizeDelta.x * _pivot.x,
            _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
    return {_anchoredPosition.x + _sizeDelta.x * (1.0f - _pivot.x),
            _anchoredPosition.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
    return {(_anchorMax.x - _anchorMin.x) * parentSize.x + _sizeDelta.x,
            (_anchorMax.y - _anchorMin.y) * parentSize.y + _sizeDelta.y};
}

Vec2 RectTransform::PivotPositionIn(const Rect& parentRect) const {
    // The reference point lies between the anchors as the pivot lies within the rect.
    const Vec2 anchorMinPoint{parentRect.x + parentRect.width * _anchorMin.x,
                              parentRect.y + parentRect.height * _anchorMin.y};
    // With a parent from -200 to 200, anchors 0.25 and 0.75 and pivot 0.5, the reference point is
    // -100 + 200 * 0.5 = 0.
    const Vec2 anchorSpan{parentRect.width * (_anchorMax.x - _anchorMin.x),
                          parentRect.height * (_anchorMax.y - _anchorMin.y)};
    return {anchorMinPoint.x + anchorSpan.x * _pivot.x + _anchoredPosition.x,
            anchorMinPoint.y + anchorSpan.y * _pivot.y + _anchoredPosition.y};
}

RectGeometry RectTransform::PlaceIn(const RectGeometry& parent, Vec2 localScale) const {
    const Vec2 size = SizeIn(parent.rect.Size());
    // Copied so that canvasScale and screenHeight carry down unchanged.
    RectGeometry placed = parent;
    placed.rect = {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Uses the parent's scale only: the node's own scale acts about its pivot and must not move
    // it.
    placed.origin = parent.LocalToPixel(PivotPositionIn(parent.rect));
    placed.scale = {parent.scale.x * localScale.x, parent.scale.y * localScale.y};
    return placed;
}

RectGeometry RectTransform::Geometry() const {
    return UiContext::Of(GetGameObject()).geometry;
}

Vec2 RectTransform::ScreenCenter() const {
    const RectGeometry geometry = Geometry();
    return geometry.ToScreen(geometry.PixelRect().Center());
}

Vec2 RectTransform::ParentSize() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? UiContext::Of(*parent).geometry.rect.Size() : Vec2{};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const RectGeometry geometry = Geometry();
    return geometry.PixelToLocal(geometry.FromScreen(screenPoint));
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - OffsetMin();
    // Raising the lower-left corner shrinks the rect, and the pivot shifts by the share that keeps
    // the other corner still. With size 100, pivot 0.5 and position 0, going from -50 to -30 gives
    // size 80 and position 10, so the far corner stays at 50.
    _sizeDelta -= change;
    _anchoredPosition += Vec2{change.x * (1.0f - _pivot.x), change.y * (1.0f - _pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += Vec2{change.x * _pivot.x, change.y * _pivot.y};
}

void RectTransform::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    // Each setter keeps the opposite corner, so the second call does not undo the first.
    SetOffsetMin(offsetMin);
    SetOffsetMax(offsetMax);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const float span = AxisOf(_anchorMax, axis) - AxisOf(_anchorMin, axis);
    // The anchors already supply part of the size: a 400 wide parent spanned fully needs a delta
    // of -100 for a width of 300.
    AxisOf(_sizeDelta, axis) = size - AxisOf(ParentSize(), axis) * span;
}

void RectTransform::SetInsetFromTopLeft(int axis, float inset, float size) {
    const float edge = axis == 0 ? 0.0f : 1.0f;
    AxisOf(_anchorMin, axis) = edge;
    AxisOf(_anchorMax, axis) = edge;
    AxisOf(_sizeDelta, axis) = size;
    // y points up, so a top inset is negative: inset 10, size 40 and pivot 0.5 give -30, with the
    // top edge at -10.
    AxisOf(_anchoredPosition, axis) =
        axis == 0 ? inset + size * _pivot.x : -(inset + size * (1.0f - _pivot.y));
}

}  // namespace engine
