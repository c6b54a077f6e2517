#pragma once
// The end-of-battle reward as cells: one per rewarded currency in the reward's order (cells
// beyond the rewards are hidden, rewards beyond the cells are not shown), each counting from 0
// with an "x" prefix, 0.1 s after the one before, glowing while HandOfMidas is in play.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Vesk::Brimholds::Data {
class RoundRewardConfig;
}
namespace Vesk::Vesk_Brimholds::RoundReward {
class RewardManager;
}

namespace Vesk {

class EndBattleRewadCell;
class ISelectedSkills;

class EndBattleRewardsViewer final : public engine::Component {
public:
    EndBattleRewardsViewer() = default;
    EndBattleRewardsViewer(const EndBattleRewardsViewer&) = delete;

    // Scene data: the cells in display order.
    void SetCells(std::vector<engine::Ref<EndBattleRewadCell>> cells) { _cells = std::move(cells); }
    // Throws ArgumentNullError "rewardManager" when it is missing; the other two may be null.
    void Construct(std::shared_ptr<const Vesk_Brimholds::RoundReward::RewardManager> rewardManager,
                   std::shared_ptr<const Brimholds::Data::RoundRewardConfig> roundRewardConfig,
                   std::shared_ptr<ISelectedSkills> selectedSkillsManager);

    void Show();

private:
    [[nodiscard]] bool IsHandOfMidasInPlay() const;

    std::vector<engine::Ref<EndBattleRewadCell>> _cells;
    std::shared_ptr<const Vesk_Brimholds::RoundReward::RewardManager> _rewardManager;
    std::shared_ptr<const Brimholds::Data::RoundRewardConfig> _roundRewardConfig;
    std::shared_ptr<ISelectedSkills> _selectedSkillsManager;
};

}  // namespace Vesk
