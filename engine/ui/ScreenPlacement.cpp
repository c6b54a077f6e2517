/*
 * Converts between screen points and node rects through the geometry UiContext reports for a node,
 * so scale and anchoring are already accounted for.
 */
#include "engine/ui/ScreenPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiContext.h"

namespace engine {

Vec2 AnchoredPositionAt(const RectTransform& rect, Vec2 screenPoint) {
    const GameObject* parent = rect.GetGameObject().Parent();
    if (parent == nullptr) {
        return rect.AnchoredPosition();
    }
    const RectGeometry parentGeometry = UiContext::Of(*parent).geometry;
    const Vec2 local = parentGeometry.PixelToLocal(parentGeometry.FromScreen(screenPoint));
    // Where the pivot would sit with a zero anchored position.
    const Vec2 reference = rect.PivotPositionIn(parentGeometry.rect) - rect.AnchoredPosition();
    // With the point at local x 120, the pivot at 70 and an anchored x of 20, the reference is 50
    // and the result 70.
    return local - reference;
}

Vec2 ScreenCenterOf(const GameObject& node) {
    const RectGeometry geometry = UiContext::Of(node).geometry;
    return geometry.ToScreen(geometry.PixelRect().Center());
}

}  // namespace engine
