/*
 * Maps a node's rect from local space to y-up pixels, from which the canvas and top-left screen
 * forms are derived.
 */
#include "engine/ui/RectGeometry.h"

namespace engine {

namespace {
float SafeDivide(float value, float by) {
    return by != 0.0f ? value / by : 0.0f;
}
}  // namespace

Vec2 RectGeometry::LocalToPixel(Vec2 local) const {
    return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
}

Vec2 RectGeometry::PixelToLocal(Vec2 pixel) const {
    return {SafeDivide(pixel.x - origin.x, scale.x), SafeDivide(pixel.y - origin.y, scale.y)};
}

Rect RectGeometry::PixelRect() const {
    // FromCorners reorders the corners, so a negative scale still gives a positive size.
    return Rect::FromCorners(LocalToPixel(rect.Min()), LocalToPixel(rect.Max()));
}

Rect RectGeometry::CanvasRect() const {
    const Rect pixels = PixelRect();
    return {SafeDivide(pixels.x, canvasScale), SafeDivide(pixels.y, canvasScale),
            SafeDivide(pixels.width, canvasScale), SafeDivide(pixels.height, canvasScale)};
}

ScreenRect RectGeometry::ScreenBounds() const {
    const Rect pixels = PixelRect();
    // The top edge becomes y: on a 1080 high screen, y 100 and height 50 give 930.
    return {pixels.x, screenHeight - (pixels.y + pixels.height), pixels.width, pixels.height};
}

}  // namespace engine
