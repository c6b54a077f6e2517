/*
 * Turns random draws into yes-or-no chances and weighted picks. The methods taking a generator
 * only supply the draw, while IsChanceHit and PickVariant decide from it, so the same draw gives
 * the same result.
 */
#include "game/Targeting/PercentageCalculator.h"

#include <numeric>

namespace Vesk {

namespace {

// Weight of picking nothing, added to the variants' sum. Weights 50 and 50 total 200, so the
// running shares are 0.25 and 0.5, and a draw of 0.6 returns -1.
constexpr float kNoPickShare = 100.0f;

}  // namespace

bool PercentageCalculator::CalculateChanceResponce(engine::Random& random,
                                                   float responsePercentage) {
    return IsChanceHit(random.Value(), responsePercentage);
}

int PercentageCalculator::Calculate(engine::Random& random, std::span<const float> variants) {
    return PickVariant(random.Value(), variants);
}

int PercentageCalculator::CalculateVariant(engine::Random& random,
                                           std::span<const float> variants) {
    for (int attempt = 0; attempt < AttemptsCount; ++attempt) {
        const int index = Calculate(random, variants);
        if (index != -1) {
            return index;
        }
    }
    // Reached when every attempt picked nothing, and also for an empty span, where 0 is not a
    // valid index.
    return 0;
}

bool PercentageCalculator::IsChanceHit(float draw, float responsePercentage) {
    return draw <= responsePercentage / 100.0f;
}

int PercentageCalculator::PickVariant(float draw, std::span<const float> variants) {
    const float total = std::accumulate(variants.begin(), variants.end(), kNoPickShare);
    float runningShare = 0.0f;
    for (std::size_t index = 0; index < variants.size(); ++index) {
        runningShare += variants[index] / total;
        if (runningShare >= draw) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

}  // namespace Vesk
