#pragma once
// Seeded, repeatable noise for shakes and jitter: the same seed and input always give the same
// value, with no state and no clock of its own. Values lie in [-1, 1].

#include <cstdint>

namespace engine {

class ValueNoise {
public:
    // A value per whole-number step (jagged: neighbouring steps are unrelated).
    [[nodiscard]] static float Hash(std::uint32_t seed, std::int64_t step);
    // A smooth curve through Hash values at whole numbers of t, with a finer second octave.
    [[nodiscard]] static float Smooth(std::uint32_t seed, double t);
};

}  // namespace engine
