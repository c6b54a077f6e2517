/*
 * Combines a sprite's size, pivot and flip flags with its object's transform, afresh on each call,
 * so nothing goes stale when the object moves.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::string spriteId, Colour colour, Vec2 size)
    : Renderer(colour), _spriteId(std::move(spriteId)), _size(size) {}

Vec3 SpriteRenderer::WorldPosition() const {
    return GetTransform().Position();
}

Vec2 SpriteRenderer::WorldSize() const {
    const Vec3 scale = GetTransform().LossyScale();
    return {_size.x * std::fabs(scale.x), _size.y * std::fabs(scale.y)};
}

bool SpriteRenderer::IsMirroredX() const {
    // Two mirrorings cancel out: a set flip flag with a world scale x of -2 gives false.
    return _flipX != (GetTransform().LossyScale().x < 0.0f);
}

bool SpriteRenderer::IsMirroredY() const {
    return _flipY != (GetTransform().LossyScale().y < 0.0f);
}

std::array<Vec3, 4> SpriteRenderer::WorldCorners() const {
    const Transform& transform = GetTransform();
    auto corner = [&](float u, float v) {
        // Puts the pivot at the local origin: width 2 with pivot 0.5 spans x from -1 to 1 before
        // the transform applies.
        return transform.TransformPoint({(u - _pivot.x) * _size.x, (v - _pivot.y) * _size.y, 0.0f});
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

}  // namespace engine
