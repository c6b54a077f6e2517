#pragma once
// A colour that varies over t in [0, 1]: colour keys and alpha keys, each blended linearly
// between neighbouring keys and held flat before the first and after the last.
// With no colour keys the colour is white; with no alpha keys the alpha is 1.

#include <vector>

#include "engine/math/Colour.h"

namespace engine {

class ColourGradient {
public:
    struct ColourKey {
        Colour colour;
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    ColourGradient() = default;
    // Keys may come in any order; times are clamped into [0, 1].
    ColourGradient(std::vector<ColourKey> colourKeys, std::vector<AlphaKey> alphaKeys);
    // One colour (its own alpha included) over the whole range.
    static ColourGradient Solid(Colour colour);

    [[nodiscard]] const std::vector<ColourKey>& ColourKeys() const { return _colourKeys; }
    [[nodiscard]] const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }
    // t outside [0, 1] is clamped.
    [[nodiscard]] Colour Evaluate(float t) const;

    void SetKeys(std::vector<ColourKey> colourKeys, std::vector<AlphaKey> alphaKeys);

private:
    std::vector<ColourKey> _colourKeys;
    std::vector<AlphaKey> _alphaKeys;
};

}  // namespace engine
