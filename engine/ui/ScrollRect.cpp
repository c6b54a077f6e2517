/*
 * Scrolls by rewriting the content's anchored position, from a pointer drag or from a requested
 * normalised position. Both paths compare content and viewport in pixels through CurrentBounds,
 * turn pixel distances into anchored units by dividing by the parent's scale, and raise the change
 * event only if the normalised position differs afterwards. Setting or reading a position rebuilds
 * the layout first; dragging works on the geometry as it stands.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiContext.h"

namespace engine {

namespace {
// Content this much larger than the viewport still counts as fitting (float noise).
constexpr float kFitTolerance = 0.001f;

// A parent scaled to zero yields no movement instead of an infinite or NaN position.
float Divide(float value, float by) {
    return by != 0.0f ? value / by : 0.0f;
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return GetComponent<RectTransform>();
}

Vec2 ScrollRect::NormalizedPosition() const {
    RebuildLayout();
    const std::optional<Bounds> bounds = CurrentBounds();
    return bounds ? NormalizedIn(*bounds) : Vec2{};
}

// Each axis is applied on its own, so one call can raise the change event twice, the first time
// with only x moved.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetAxis(0, position);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetAxis(1, position);
}

// OnDrag does nothing until this has set the flag, so a drag begun while the component is inactive
// or has no content is ignored to its end.
void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    RectTransform* content = _content.Get();
    if (content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    _dragging = true;
    // From the press, so the content stays under the finger that started the drag.
    _dragStartPointer = event.pressPosition;
    // Each drag step is measured from this fixed start, so clamping in one step leaves no error in
    // the next.
    _dragStartContent = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    RectTransform* content = _content.Get();
    const std::optional<Bounds> bounds = CurrentBounds();
    if (!_dragging || content == nullptr || !bounds) {
        return;
    }
    const Vec2 before = NormalizedIn(*bounds);
    // Screen y grows downward, canvas y upward.
    const Vec2 moved{event.position.x - _dragStartPointer.x,
                     _dragStartPointer.y - event.position.y};
    // Starts from the current position so that an axis which is off or does not scroll keeps its
    // value.
    Vec2 position = content->AnchoredPosition();
    const bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        const bool scrolls = AxisOf(bounds->content.Size(), axis) >
                             AxisOf(bounds->view.Size(), axis) + kFitTolerance;
        if (enabled[axis] && scrolls) {
            // A press at y 300 dragged to y 260 is 40 pixels upward; with a parent scale of 2 the
            // content sits 20 units above its start.
            AxisOf(position, axis) = AxisOf(_dragStartContent, axis) +
                                     Divide(AxisOf(moved, axis), AxisOf(bounds->parentScale, axis));
        }
    }
    content->SetAnchoredPosition(position);
    // Needs the new position already written, since it measures the bounds again before pulling
    // the content back.
    Clamp();
    // Compared after clamping, so dragging further against an end raises no event.
    if (const std::optional<Bounds> after = CurrentBounds();
        after && NormalizedIn(*after) != before) {
        _onValueChanged.Invoke(NormalizedIn(*after));
    }
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
    (void)event;
    _dragging = false;
}

void ScrollRect::OnCloned(const CloneMap& map) {
    _content = map.Remap(_content);
    _viewport = map.Remap(_viewport);
}

std::optional<ScrollRect::Bounds> ScrollRect::CurrentBounds() const {
    const RectTransform* content = _content.Get();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) {
        return std::nullopt;
    }
    const GameObject* parent = content->GetGameObject().Parent();
    // Anchored positions are in the parent's units, so the parent's scale is the one needed;
    // content without a parent counts as unscaled.
    const Vec2 parentScale = parent != nullptr ? UiContext::Of(*parent).geometry.scale : Vec2{1, 1};
    return Bounds{content->Geometry().PixelRect(), viewport->Geometry().PixelRect(), parentScale};
}

Vec2 ScrollRect::NormalizedIn(const Bounds& bounds) {
    Vec2 normalized;
    for (int axis = 0; axis < 2; ++axis) {
        // The hidden length is how far the content can travel. With content from -100 to 400 and a
        // view from 0 to 200, hidden is 300 and offset 100, which reads as about 0.33.
        const float hidden = AxisOf(bounds.content.Size(), axis) - AxisOf(bounds.view.Size(), axis);
        const float offset = AxisOf(bounds.view.Min(), axis) - AxisOf(bounds.content.Min(), axis);
        // The fitting case is split off because the hidden length may be zero or negative there
        // and cannot serve as a divisor.
        AxisOf(normalized, axis) = hidden <= kFitTolerance
                                       ? (offset > 0.0f ? 1.0f : 0.0f)
                                       : std::clamp(offset / hidden, 0.0f, 1.0f);
    }
    return normalized;
}

// Rebuilding from the scroll view's own rect is preferred; the content's rect is the fallback when
// this object has none.
void ScrollRect::RebuildLayout() const {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        LayoutRebuilder::ForceRebuildLayout(*rect);
    } else if (RectTransform* content = _content.Get()) {
        LayoutRebuilder::ForceRebuildLayout(*content);
    }
}

// Ignores the horizontal and vertical switches, which limit dragging only.
void ScrollRect::SetAxis(int axis, float position) {
    RebuildLayout();
    const std::optional<Bounds> bounds = CurrentBounds();
    if (!bounds) {
        return;
    }
    const float hidden = AxisOf(bounds->content.Size(), axis) - AxisOf(bounds->view.Size(), axis);
    if (hidden <= kFitTolerance) {
        return;
    }
    const Vec2 before = NormalizedIn(*bounds);
    // Position 0 lines up the lower edges and 1 the upper ones. With the view at 0, 300 hidden and
    // position 0.5, the content's lower edge belongs at -150; from -100 that is a shift of -50
    // pixels.
    const float wantedMin =
        AxisOf(bounds->view.Min(), axis) - std::clamp(position, 0.0f, 1.0f) * hidden;
    Vec2 pixels;
    AxisOf(pixels, axis) = wantedMin - AxisOf(bounds->content.Min(), axis);
    MoveContent(pixels, bounds->parentScale);
    if (const std::optional<Bounds> after = CurrentBounds();
        after && NormalizedIn(*after) != before) {
        _onValueChanged.Invoke(NormalizedIn(*after));
    }
}

void ScrollRect::Clamp() {
    const std::optional<Bounds> bounds = CurrentBounds();
    if (!bounds) {
        return;
    }
    Vec2 pixels;
    for (int axis = 0; axis < 2; ++axis) {
        const float contentMin = AxisOf(bounds->content.Min(), axis);
        const float contentMax = AxisOf(bounds->content.Max(), axis);
        const float viewMin = AxisOf(bounds->view.Min(), axis);
        const float viewMax = AxisOf(bounds->view.Max(), axis);
        // Content that fits cannot cover the viewport, so it is left where it is.
        if (contentMax - contentMin <= viewMax - viewMin + kFitTolerance) {
            continue;
        }
        // The content is longer than the view here, so at most one of its edges can lie inside and
        // one correction is enough. A lower edge at 30 in a view starting at 0 moves back by 30.
        if (contentMin > viewMin) {
            AxisOf(pixels, axis) = viewMin - contentMin;
        } else if (contentMax < viewMax) {
            AxisOf(pixels, axis) = viewMax - contentMax;
        }
    }
    MoveContent(pixels, bounds->parentScale);
}

void ScrollRect::MoveContent(Vec2 pixels, Vec2 parentScale) {
    if (RectTransform* content = _content.Get()) {
        content->SetAnchoredPosition(
            content->AnchoredPosition() +
            Vec2{Divide(pixels.x, parentScale.x), Divide(pixels.y, parentScale.y)});
    }
}

}  // namespace engine
