/*
 * A small colour value type whose functions build, blend or re-alpha colours and return new
 * values, storing channels as given without clamping them.
 */
#pragma once
// RGBA colour with float channels in [0, 1].

namespace engine {

struct Colour {
    // The defaults make an opaque white colour, the same as White().
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Colour&) const = default;

    [[nodiscard]] constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Blends the four channels separately, alpha included. t is not clamped: from 0 to 1 at t 1.5
    // gives 1.5.
    static constexpr Colour Lerp(Colour from, Colour to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    static constexpr Colour White() { return {1, 1, 1, 1}; }
    static constexpr Colour Black() { return {0, 0, 0, 1}; }
    static constexpr Colour Clear() { return {0, 0, 0, 0}; }
    static constexpr Colour Red() { return {1, 0, 0, 1}; }
};

}  // namespace engine
