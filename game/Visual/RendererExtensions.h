#pragma once
// Screen-space rectangle of a sprite: its bounds' eight corners projected through a camera (the
// main camera when none is given). The rectangle's position is the screen point of the bounds'
// centre; its width and height are the spans of the corners' x and y, in pixels.

#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace Vesk {

class RendererExtensions {
public:
    // None when no camera is given and none is main.
    [[nodiscard]] static std::optional<engine::Rect> GetScreenRect(
        const engine::SpriteRenderer& renderer, const engine::Camera* cam = nullptr);
    // Widens the min and max corners to take in the point.
    static void Encapsulate(engine::Vec2& min, engine::Vec2& max, engine::Vec2 point);
};

}  // namespace Vesk
