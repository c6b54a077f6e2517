/*
 * Tests graphics in draw order and lets a later hit overwrite an earlier one, which makes the
 * final value the topmost. The walk therefore cannot stop at the first hit. The point is converted
 * per graphic, using that graphic's own geometry.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

Graphic* UiRaycaster::Raycast(Runtime& runtime, Vec2 screenPoint) {
    Graphic* hit = nullptr;
    UiTraversal::Visit(runtime, [&](Graphic& graphic, const UiContext& context) {
        if (!graphic.RaycastTarget() || !context.group.blocksRaycasts) {
            return;
        }
        const Vec2 pixel = context.geometry.FromScreen(screenPoint);
        const Rect rect = context.geometry.PixelRect();
        if (rect.width > 0.0f && rect.height > 0.0f && rect.Contains(pixel) &&
            context.ClipContains(pixel)) {
            hit = &graphic;
        }
    });
    return hit;
}

}  // namespace engine
