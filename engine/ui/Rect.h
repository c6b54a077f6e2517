#pragma once
// An axis-aligned rectangle: its lower-left corner and its size, y up. The UI uses it in canvas
// units (a RectTransform's own rect, relative to its pivot) and in y-up screen pixels.

#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr Vec2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a point on the border of two neighbours hits both.
    [[nodiscard]] constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    [[nodiscard]] constexpr Rect Intersect(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        const float right = std::min(x + width, other.x + other.width);
        const float top = std::min(y + height, other.y + other.height);
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }

    // The rectangle spanning two corners given in any order.
    static constexpr Rect FromCorners(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), a.x > b.x ? a.x - b.x : b.x - a.x,
                a.y > b.y ? a.y - b.y : b.y - a.y};
    }
};

}  // namespace engine
