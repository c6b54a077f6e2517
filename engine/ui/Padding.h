#pragma once
// Inner margins of a layout group, in canvas units.

namespace engine {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    constexpr bool operator==(const Padding&) const = default;

    [[nodiscard]] constexpr float Horizontal() const { return left + right; }
    [[nodiscard]] constexpr float Vertical() const { return top + bottom; }
    // The total along an axis (0: x, 1: y) and the margin where layout starts on it.
    [[nodiscard]] constexpr float Along(int axis) const {
        return axis == 0 ? Horizontal() : Vertical();
    }
    [[nodiscard]] constexpr float Start(int axis) const { return axis == 0 ? left : top; }
};

}  // namespace engine
