/*
 * Hashes the whole numbers on either side of t, blends between them, and adds a second octave at
 * twice the rate and half the weight.
 */
#include "engine/render/ValueNoise.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::uint32_t kOctaveSeedOffset = 0x9E3779B9u;
constexpr float kSecondOctaveWeight = 0.5f;

// One octave: Hash at the lattice points, joined by a smoothstep.
float Octave(std::uint32_t seed, double t) {
    // Rounding down rather than toward zero keeps f from being negative: t = -0.25 gives step -1
    // and f = 0.75.
    const double floor = std::floor(t);
    const auto step = static_cast<std::int64_t>(floor);
    const auto f = static_cast<float>(t - floor);
    // The curve is flat at both ends, so neighbouring segments join without a kink.
    const float blend = f * f * (3.0f - 2.0f * f);
    const float a = ValueNoise::Hash(seed, step);
    const float b = ValueNoise::Hash(seed, step + 1);
    return a + (b - a) * blend;
}

}  // namespace

float ValueNoise::Hash(std::uint32_t seed, std::int64_t step) {
    // SplitMix64 finaliser over the seed and step.
    std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) ^ static_cast<std::uint64_t>(step);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so unit stays below 1.
    const auto unit = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    return unit * 2.0f - 1.0f;
}

float ValueNoise::Smooth(std::uint32_t seed, double t) {
    // The 0.5 shift keeps the octaves' lattice points apart: at t = 3 the second one samples 6.5.
    const float sum =
        Octave(seed, t) + kSecondOctaveWeight * Octave(seed + kOctaveSeedOffset, t * 2.0 + 0.5);
    // Dividing by the summed weights, 1.5, brings the result back into [-1, 1].
    return sum / (1.0f + kSecondOctaveWeight);
}

}  // namespace engine
