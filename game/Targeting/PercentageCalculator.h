#pragma once
// Chance routines of skill effects: a roll against a percentage and a weighted pick in which an
// extra share of 100 stands for no pick. Draws are uniform in [0, 1], both ends included.

#include "engine/core/Random.h"

#include <span>

namespace Vesk {

class PercentageCalculator {
public:
    // How many weighted picks CalculateVariant tries before it settles on index 0.
    static constexpr int AttemptsCount = 20;

    PercentageCalculator() = delete;

    // True when the draw is at most responsePercentage / 100: 100 and above always succeed, 0
    // only on a draw of exactly 0.
    [[nodiscard]] static bool CalculateChanceResponce(engine::Random& random,
                                                      float responsePercentage);
    // The first index whose running share of (100 + sum of variants) reaches the draw, or -1
    // when the draw falls in the no-pick share.
    [[nodiscard]] static int Calculate(engine::Random& random, std::span<const float> variants);
    // The first Calculate result other than -1 within AttemptsCount tries, else 0.
    [[nodiscard]] static int CalculateVariant(engine::Random& random,
                                              std::span<const float> variants);

    // The rules above for a given draw in [0, 1].
    [[nodiscard]] static bool IsChanceHit(float draw, float responsePercentage);
    [[nodiscard]] static int PickVariant(float draw, std::span<const float> variants);
};

}  // namespace Vesk
