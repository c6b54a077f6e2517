#pragma once
// Two ints: a grid's size (x = width, y = height) or a cell's position in it.

namespace ExtensionsTarray {

struct Vec2Int {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vec2Int&) const = default;
};

}  // namespace ExtensionsTarray
