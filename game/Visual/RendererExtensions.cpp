/*
 * Finds where a sprite lands on screen by projecting the corners of its world bounds through a
 * camera and growing a min/max pair around the results. GetScreenRect does the projecting and
 * passes each screen point to Encapsulate, which edits the caller's pair in place. Neither method
 * keeps state between calls.
 */
#include "game/Visual/RendererExtensions.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Vesk {

std::optional<engine::Rect> RendererExtensions::GetScreenRect(
    const engine::SpriteRenderer& renderer, const engine::Camera* cam) {
    if (cam == nullptr) {
        cam = engine::Camera::Main(renderer.GetRuntime());
    }
    if (cam == nullptr) {
        return std::nullopt;
    }
    // Axis-aligned bounds of the quad: its centre sits half a size from the pivot.
    const engine::Vec2 size = renderer.WorldSize();
    const engine::Vec2 pivot = renderer.Pivot();
    const engine::Vec3 centre =
        renderer.GetTransform().Position() +
        engine::Vec3{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f};
    // The quad has no depth, so both sz passes below project the same four corners, which leaves
    // the spans unchanged.
    const engine::Vec3 extents{size.x * 0.5f, size.y * 0.5f, 0.0f};

    const engine::Vec3 first = cam->WorldToScreenPoint(centre - extents);
    // Starting from a projected corner, not from zero, keeps the screen origin from stretching the
    // spans.
    engine::Vec2 min{first.x, first.y};
    engine::Vec2 max = min;
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
            for (const float sz : {-1.0f, 1.0f}) {
                const engine::Vec3 corner =
                    centre + engine::Vec3{extents.x * sx, extents.y * sy, extents.z * sz};
                const engine::Vec3 screen = cam->WorldToScreenPoint(corner);
                Encapsulate(min, max, engine::Vec2{screen.x, screen.y});
            }
        }
    }
    const engine::Vec3 middle = cam->WorldToScreenPoint(centre);
    return engine::Rect{middle.x, middle.y, max.x - min.x, max.y - min.y};
}

void RendererExtensions::Encapsulate(engine::Vec2& min, engine::Vec2& max, engine::Vec2 point) {
    min = engine::Vec2{std::min(min.x, point.x), std::min(min.y, point.y)};
    max = engine::Vec2{std::max(max.x, point.x), std::max(max.y, point.y)};
}

}  // namespace Vesk
