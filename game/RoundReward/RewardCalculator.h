#pragma once
// The amount one currency pays for a battle: a random addition (drawn first), the minimum for the
// result, a reward per cleared wave, all times a multiplier. Single-precision products, rounded
// to the nearest whole number with halves to the even neighbour.

#include "game/Skills/Currency/TypeResource.h"

#include <cstdint>
#include <memory>

namespace engine {
class Random;
}
namespace Vesk::Brimholds::Data {
class RoundRewardConfig;
}

namespace Vesk::Vesk_Brimholds::RoundReward {

class RewardCalculator {
public:
    // The random source (the run's) must outlive the calculator. Throws ArgumentNullError
    // "roundRewardConfig" when the config is missing.
    RewardCalculator(std::shared_ptr<const Brimholds::Data::RoundRewardConfig> roundRewardConfig,
                     engine::Random& random);

    // 0 when the result's minimum is 0, whatever the waves. A random range with y <= x adds x.
    [[nodiscard]] std::int32_t Calculate(TypeResource typeResource, bool isWin, int killWaveCount,
                                         float modifier) const;

private:
    std::shared_ptr<const Brimholds::Data::RoundRewardConfig> _roundRewardConfig;
    engine::Random* _random;
};

}  // namespace Vesk::Vesk_Brimholds::RoundReward
