#pragma once
// Signed distance from a point to the edge of a procedural shape, in sprite box units (see
// SpriteShape.h): negative inside, positive outside. Exact for rects, rounded rects, capsules and
// polygons (triangle, diamond, star); close to the edge for ellipses and rings, which is where it
// matters for antialiasing and outlines. A glyph has no geometric edge: always outside.

#include "engine/math/Vector.h"
#include "engine/render/SpriteShape.h"

namespace engine {

[[nodiscard]] float ShapeDistance(const SpriteShape& shape, Vec2 point);

}  // namespace engine
