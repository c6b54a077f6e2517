/*
 * Turns a wave count into a chest number using two rounded-up bounds and the full count.
 */
#include "game/RoundReward/RewardChestCalculator.h"

#include "game/Configs/Upgrades/RoundRewardConfig.h"
#include "game/Utility/ArgumentNullError.h"

#include <cmath>
#include <utility>

namespace Vesk::Vesk_Brimholds::RoundReward {

RewardChestCalculator::RewardChestCalculator(
    std::shared_ptr<const Brimholds::Data::RoundRewardConfig> roundRewardConfig)
    : _roundRewardConfig(std::move(roundRewardConfig)) {
    if (!_roundRewardConfig) {
        throw Utility::ArgumentNullError("roundRewardConfig");
    }
}

int RewardChestCalculator::GetChestIndex(int killWaveCount, int allCountWave) const {
    const float all = static_cast<float>(allCountWave);
    // For 10 waves the bounds are 4 and 7: 3 waves give chest 0, 4 to 6 chest 1, 7 to 9 chest 2,
    // and 10 chest 3.
    const float oneThird = std::ceil(all * 0.33f);
    const float twoThirds = std::ceil(all * 0.66f);
    const float kills = static_cast<float>(killWaveCount);
    if (kills < oneThird) {
        return 0;
    }
    if (kills < twoThirds) {
        return 1;
    }
    // With a single wave both bounds are 1, so clearing it skips chests 1 and 2.
    if (killWaveCount >= allCountWave) {
        return 3;
    }
    return 2;
}

}  // namespace Vesk::Vesk_Brimholds::RoundReward
