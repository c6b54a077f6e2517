/*
 * Evaluates colour and alpha as two independent key tracks. SetKeys clamps and sorts the keys
 * before storing them, and Sample relies on that order to find the pair around t.
 */
#include "engine/render/ColourGradient.h"

#include <algorithm>

namespace engine {

namespace {

// The value at t of keys sorted by time, read through the given projection.
template <class Key, class Value, class Read>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Read read) {
    if (keys.empty()) {
        return fallback;
    }
    if (t <= keys.front().time) {
        return read(keys.front());
    }
    // The first key at or after t ends the segment. With keys at 0.2 and 0.6, t = 0.3 lies a
    // quarter of the way between them. Two keys at the same time make a hard step: the first
    // applies up to that time, the second just after it.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        if (t <= next.time) {
            const Key& previous = keys[i - 1];
            const float span = next.time - previous.time;
            const float local = span > 0.0f ? (t - previous.time) / span : 1.0f;
            return read(previous) + (read(next) - read(previous)) * local;
        }
    }
    return read(keys.back());
}

// Colour arithmetic for Sample, on the rgb channels only.
struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};

template <class Key>
void SortAndClamp(std::vector<Key>& keys) {
    for (Key& key : keys) {
        key.time = std::clamp(key.time, 0.0f, 1.0f);
    }
    // Must be stable, so that keys sharing a time keep the order they were given in, which sets
    // the direction of a step.
    std::ranges::stable_sort(keys, {}, &Key::time);
}

}  // namespace

ColourGradient::ColourGradient(std::vector<ColourKey> colourKeys, std::vector<AlphaKey> alphaKeys) {
    SetKeys(std::move(colourKeys), std::move(alphaKeys));
}

ColourGradient ColourGradient::Solid(Colour colour) {
    // A single key is held on both sides, so its time does not matter.
    return ColourGradient({{colour, 0.0f}}, {{colour.a, 0.0f}});
}

Colour ColourGradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    // The alpha inside a colour key is ignored here; only the alpha track sets the result's alpha.
    const Rgb rgb = Sample(_colourKeys, t, Rgb{1.0f, 1.0f, 1.0f}, [](const ColourKey& key) {
        return Rgb{key.colour.r, key.colour.g, key.colour.b};
    });
    const float alpha = Sample(_alphaKeys, t, 1.0f, [](const AlphaKey& key) { return key.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

void ColourGradient::SetKeys(std::vector<ColourKey> colourKeys, std::vector<AlphaKey> alphaKeys) {
    SortAndClamp(colourKeys);
    SortAndClamp(alphaKeys);
    _colourKeys = std::move(colourKeys);
    _alphaKeys = std::move(alphaKeys);
}

}  // namespace engine
