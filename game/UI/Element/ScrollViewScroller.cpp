/*
 * Turns a target rect into a focus point in the content's own units, then turns that point into a
 * normalised position for each axis. The target overload feeds the point overload, and
 * VerticalScrollToTarget applies the result to the scroll view. When the content or its parent
 * rect can't be found, the current position comes back, so applying it moves nothing.
 */
#include "game/UI/Element/ScrollViewScroller.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Vesk {

namespace {

// The share of the scroll range that puts the focus in the viewport's middle along one axis.
float Focused(float focus, float scale, float content, float viewport) {
    // Callers ensure the content is longer than the viewport, which keeps the divisor above zero.
    // With content 1000, viewport 400 and scale 1, a focus of 500 gives 300 / 600 = 0.5, while a
    // focus of 100 gives a negative share that is clamped to 0.
    return std::clamp((focus * scale - viewport * 0.5f) / (content - viewport), 0.0f, 1.0f);
}

}  // namespace

void ScrollViewScroller::VerticalScrollToTarget(engine::ScrollRect& scrollRect,
                                                const engine::RectTransform&,
                                                const engine::RectTransform& targetObj) {
    scrollRect.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollRect, targetObj));
}

engine::Vec2 ScrollViewScroller::CalculateFocusedScrollPosition(
    const engine::ScrollRect& scrollRect, const engine::RectTransform& targetObj) {
    const engine::RectTransform* content = scrollRect.Content();
    if (content == nullptr) {
        return scrollRect.NormalizedPosition();
    }
    // Pixels are the space both rects share, so the centre goes through them and the target
    // needn't be a direct child of the content.
    const engine::Vec2 centre = targetObj.Geometry().LocalToPixel(targetObj.LocalRect().Center());
    const engine::Vec2 local = content->Geometry().PixelToLocal(centre);
    const engine::Vec2 size = content->Size();
    const engine::Vec2 pivot = content->Pivot();
    // Local coordinates start at the pivot; adding size times pivot moves the origin to the
    // lower-left corner. With width 800 and pivot 0.5, a local x of -400 becomes 0.
    return CalculateFocusedScrollPosition(scrollRect,
                                          {local.x + size.x * pivot.x, local.y + size.y * pivot.y});
}

engine::Vec2 ScrollViewScroller::CalculateFocusedScrollPosition(
    const engine::ScrollRect& scrollRect, engine::Vec2 focusPoint) {
    engine::Vec2 position = scrollRect.NormalizedPosition();
    const engine::RectTransform* content = scrollRect.Content();
    const engine::GameObject* parent =
        content != nullptr ? content->GetGameObject().Parent() : nullptr;
    const engine::RectTransform* viewport =
        parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (viewport == nullptr) {
        return position;
    }
    const engine::Vec3 scale = content->GetTransform().LocalScale();
    // The size is scaled here while the focus point stays unscaled, because Focused multiplies it
    // by the same scale.
    const engine::Vec2 size{content->Size().x * scale.x, content->Size().y * scale.y};
    const engine::Vec2 view = viewport->Size();
    if (scrollRect.Horizontal() && size.x > view.x) {
        position.x = Focused(focusPoint.x, scale.x, size.x, view.x);
    }
    if (scrollRect.Vertical() && size.y > view.y) {
        position.y = Focused(focusPoint.y, scale.y, size.y, view.y);
    }
    return position;
}

}  // namespace Vesk
