#pragma once
// The seeded random source (xoshiro128**): the same seed gives the same numbers on every machine.
// Conventions: Value() and the float range include both ends; the int range excludes its top.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EEDu);
    // A stream of its own under one seed: the same seed and name give the same numbers, and no
    // other stream's draws shift them.
    Random(std::uint64_t seed, std::string_view stream);

    void SetSeed(std::uint64_t seed);

    // Uniform in [0, 1], both ends included.
    [[nodiscard]] float Value();
    // Uniform in [min, max], both ends included.
    [[nodiscard]] float Range(float min, float max);
    // Uniform in [min, max); min when max <= min.
    [[nodiscard]] int Range(int min, int max);
    // A point inside the sphere of radius 1.
    [[nodiscard]] Vec3 InsideUnitSphere();
    // Raw 32 random bits.
    [[nodiscard]] std::uint32_t NextUInt();

private:
    std::array<std::uint32_t, 4> _state{};
};

}  // namespace engine
