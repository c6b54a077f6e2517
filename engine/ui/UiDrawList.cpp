/*
 * Turns the traversal's visits into a flat list of draw items. A graphic is dropped as soon as its
 * alpha, scale or clipped area shows that nothing would appear; the rest are converted to top-left
 * pixels and appended, so visiting order becomes drawing order.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/ui/Rect.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

namespace {
// The top edge in y-up pixels is y + height. With a screen height of 1080, a rect at y 100 and 50
// high gets 1080 - 150 = 930 as its top.
ScreenRect ToScreen(const Rect& pixels, float screenHeight) {
    return {pixels.x, screenHeight - (pixels.y + pixels.height), pixels.width, pixels.height};
}
}  // namespace

std::vector<UiDrawItem> UiDrawList::Build(Runtime& runtime) {
    std::vector<UiDrawItem> items;
    UiTraversal::Visit(runtime, [&](Graphic& graphic, const UiContext& context) {
        const Colour colour = graphic.FinalColourIn(context);
        if (colour.a <= 0.0f) {
            return;
        }
        const RectGeometry& geometry = context.geometry;
        // A node scaled to nothing (a counter scaled out, a pop-in at its start) draws nothing.
        if (geometry.scale.x == 0.0f || geometry.scale.y == 0.0f) {
            return;
        }
        const Rect pixels = geometry.PixelRect();
        UiDrawItem item;
        if (context.clip) {
            // The intersection serves the visibility test alone; the item keeps its full rect and
            // carries the clip separately.
            const Rect visible = pixels.Intersect(*context.clip);
            if (visible.width <= 0.0f || visible.height <= 0.0f) {
                return;
            }
            item.clip = ToScreen(*context.clip, geometry.screenHeight);
        }
        item.graphic = &graphic;
        item.kind = graphic.Kind();
        item.rect = ToScreen(pixels, geometry.screenHeight);
        item.colour = colour;
        item.groupAlpha = context.group.alpha;
        item.pixelsPerUnit = geometry.scale;
        item.sortingOrder = context.sortingOrder;
        item.order = items.size();
        items.push_back(item);
    });
    return items;
}

}  // namespace engine
