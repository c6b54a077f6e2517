/*
 * Matches rewards to cells by index and gives each cell its picture, count and glow. Construct has
 * to run before Show, which takes the rewards from the manager stored there; the sprite config and
 * the selected skills may be absent, which leaves out the picture and the glow.
 */
#include "game/UI/Element/EndBattleRewardsViewer.h"

#include "engine/core/GameObject.h"
#include "game/Configs/Upgrades/RoundRewardConfig.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillConfigBase.h"
#include "game/Tower/ISelectedSkills.h"
#include "game/UI/Element/EndBattleRewadCell.h"
#include "game/Utility/ArgumentNullError.h"

#include <algorithm>
#include <utility>

namespace Vesk {

namespace {

constexpr const char* kPrefix = "x";

}  // namespace

void EndBattleRewardsViewer::Construct(
    std::shared_ptr<const Vesk_Brimholds::RoundReward::RewardManager> rewardManager,
    std::shared_ptr<const Brimholds::Data::RoundRewardConfig> roundRewardConfig,
    std::shared_ptr<ISelectedSkills> selectedSkillsManager) {
    if (!rewardManager) {
        throw Utility::ArgumentNullError("rewardManager");
    }
    _rewardManager = std::move(rewardManager);
    _roundRewardConfig = std::move(roundRewardConfig);
    _selectedSkillsManager = std::move(selectedSkillsManager);
}

void EndBattleRewardsViewer::Show() {
    const auto rewards = _rewardManager->GetRewards();
    // Worked out once, before the loop, because the answer holds for the whole reward.
    const bool boosted = IsHandOfMidasInPlay();
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        EndBattleRewadCell* cell = _cells[i].Get();
        if (cell == nullptr) {
            continue;
        }
        // With five cells and three rewards, cells 0 to 2 are filled and cells 3 and 4 go dark. A
        // later Show with more rewards switches them on again.
        if (i >= rewards.size()) {
            cell->GetGameObject().SetActive(false);
            continue;
        }
        cell->GetGameObject().SetActive(true);
        if (_roundRewardConfig) {
            cell->Show(_roundRewardConfig->GetSpriteReward(rewards[i].TypeResource));
        }
        // The index is also the place in the queue, so later cells wait longer.
        cell->SetTextValue(rewards[i].Value, static_cast<int>(i), kPrefix, 0);
        cell->EnabledEffect(boosted);
    }
}

bool EndBattleRewardsViewer::IsHandOfMidasInPlay() const {
    if (!_selectedSkillsManager) {
        return false;
    }
    return std::ranges::any_of(_selectedSkillsManager->GetAll(), [](const auto& skill) {
        // Empty entries and skills without a config are ruled out before the type is read.
        return skill && skill->SkillConfig() &&
               skill->SkillConfig()->SkillType() == Vesk_Brimholds::Skills::SkillType::HandOfMidas;
    });
}

}  // namespace Vesk
