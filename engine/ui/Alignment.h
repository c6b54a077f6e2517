#pragma once
// Where content sits inside a rectangle: a text's lines, a layout group's block of children.

namespace engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along an axis: on x from the left edge, on y from the top edge (layout measures
// downward from the top).
constexpr float AlignmentOnAxis(Alignment alignment, int axis) {
    const int index = static_cast<int>(alignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

}  // namespace engine
