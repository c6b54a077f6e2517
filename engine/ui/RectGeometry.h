#pragma once
// Where a UI node ends up on screen: its own rect (canvas units, relative to its pivot, before its
// scale) and the map from that space to y-up screen pixels: pixel = origin + scale * local.
// Screen points as input and the presenter use them have the origin at the top-left, y down;
// ToScreen and FromScreen convert.

#include "engine/core/Screen.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

struct RectGeometry {
    Rect rect;
    // The pivot, in y-up pixels from the screen's lower-left corner.
    Vec2 origin{};
    // Pixels per local unit on each axis: the canvas scale times every local scale on the way.
    Vec2 scale{1.0f, 1.0f};
    // Pixels per canvas unit of the root canvas (1 off any canvas).
    float canvasScale = 1.0f;
    float screenHeight = 0.0f;

    // Points between local space and y-up pixels; a zero scale maps every pixel to the pivot.
    [[nodiscard]] Vec2 LocalToPixel(Vec2 local) const;
    [[nodiscard]] Vec2 PixelToLocal(Vec2 pixel) const;
    // Points between y-up pixels and top-left screen points.
    [[nodiscard]] Vec2 ToScreen(Vec2 pixel) const { return {pixel.x, screenHeight - pixel.y}; }
    [[nodiscard]] Vec2 FromScreen(Vec2 screenPoint) const {
        return {screenPoint.x, screenHeight - screenPoint.y};
    }

    // The rect in y-up pixels, in canvas units from the canvas's lower-left corner, and in
    // top-left screen pixels.
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] Rect CanvasRect() const;
    [[nodiscard]] ScreenRect ScreenBounds() const;
};

}  // namespace engine
