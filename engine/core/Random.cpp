/*
 * Expands a 64-bit seed into four 32-bit state words and derives floats, integers and points from
 * them. Every draw goes through NextUInt, which advances that state, so the order and number of
 * calls decide what later calls return.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// FNV-1a: a stable hash of a stream's name, the same on every machine.
std::uint64_t HashName(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
    SetSeed(seed);
}

Random::Random(std::uint64_t seed, std::string_view stream) {
    std::uint64_t mixed = seed;
    SetSeed(SplitMix64(mixed) ^ HashName(stream));
}

// The two mixes cannot both be zero, since distinct inputs give distinct outputs, so the generator
// never starts in the all-zero state it could not leave.
void Random::SetSeed(std::uint64_t seed) {
    for (std::size_t i = 0; i < _state.size(); i += 2) {
        const std::uint64_t word = SplitMix64(seed);
        _state[i] = static_cast<std::uint32_t>(word);
        _state[i + 1] = static_cast<std::uint32_t>(word >> 32);
    }
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = RotateLeft(_state[1] * 5u, 7) * 9u;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over 2^24 - 1 steps reaches both 0 and 1 exactly.
    constexpr float kScale = 1.0f / static_cast<float>((1u << 24) - 1u);
    return static_cast<float>(NextUInt() >> 8) * kScale;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // An empty range returns without a draw, leaving the sequence where it was.
    if (max <= min) {
        return min;
    }
    // Widened first so that INT_MIN to INT_MAX cannot overflow. Range(-3, 3) has span 6, so a draw
    // of 0x80000000 scales to 3 and gives 0.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift keeps the draw unbiased enough for game use and deterministic.
    const std::uint64_t scaled = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(scaled));
}

// Retries points of the enclosing cube until one falls inside, so the number of draws used varies,
// in multiples of three.
Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

}  // namespace engine
