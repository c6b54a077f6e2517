#pragma once
// Scroll positions that bring a point or a child of a scroll view's content to the middle of its
// viewport (the content's parent rect). A focus point is measured in content units from the
// content's lower-left corner; an axis scrolls only when it is switched on and the content,
// scaled, is longer than the viewport there, else it keeps its current position.

#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Vesk {

class ScrollViewScroller {
public:
    ScrollViewScroller() = delete;

    // Scrolls so that the target is centred; the content container is not used.
    static void VerticalScrollToTarget(engine::ScrollRect& scrollRect,
                                       const engine::RectTransform& contentContainer,
                                       const engine::RectTransform& targetObj);
    // The normalised position that centres the target's rect.
    [[nodiscard]] static engine::Vec2 CalculateFocusedScrollPosition(
        const engine::ScrollRect& scrollRect, const engine::RectTransform& targetObj);
    [[nodiscard]] static engine::Vec2 CalculateFocusedScrollPosition(
        const engine::ScrollRect& scrollRect, engine::Vec2 focusPoint);
};

}  // namespace Vesk
