#pragma once
// Which of the four chests a battle earns from the share of its waves cleared: below a third
// chest 0, below two thirds chest 1, every wave chest 3, otherwise chest 2.

#include <memory>

namespace Vesk::Brimholds::Data {
class RoundRewardConfig;
}

namespace Vesk::Vesk_Brimholds::RoundReward {

class RewardChestCalculator {
public:
    static constexpr int kChestCount = 4;

    // Throws ArgumentNullError "roundRewardConfig" when the config is missing; the rule does not
    // read it.
    explicit RewardChestCalculator(
        std::shared_ptr<const Brimholds::Data::RoundRewardConfig> roundRewardConfig);

    // Bounds ceil(all x 0.33) and ceil(all x 0.66) in single precision; 0 waves give chest 3.
    [[nodiscard]] int GetChestIndex(int killWaveCount, int allCountWave) const;

private:
    std::shared_ptr<const Brimholds::Data::RoundRewardConfig> _roundRewardConfig;
};

}  // namespace Vesk::Vesk_Brimholds::RoundReward
