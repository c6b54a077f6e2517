#pragma once
// One component of a 2D vector by axis index (0: x, 1: y), as the layout code walks both axes.

#include "engine/math/Vector.h"

namespace engine {

constexpr float& AxisOf(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
constexpr float AxisOf(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace engine
