/*
 * Supplies the loss variant of the end panel: it passes false to both reward preparations, picks
 * the losing clip, and gathers its feedback players once in Awake so that OnDisable can rewind
 * them.
 */
#include "game/UI/Panels/BattleLosePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FeedbackPlayer.h"
#include "game/Configs/SoundsConfig.h"
#include "game/RoundReward/RewardManager.h"

namespace Vesk::Brimholds::UI {

void BattleLosePanel::Awake() {
    BattleEndPanel::Awake();
    for (engine::FeedbackPlayer* player :
         GetGameObject().GetComponentsInChildren<engine::FeedbackPlayer>(true)) {
        _feedbackPlayers.emplace_back(player);
    }
}

void BattleLosePanel::OnDisable() {
    for (const engine::Ref<engine::FeedbackPlayer>& player : _feedbackPlayers) {
        // The players are held weakly, so one destroyed since Awake is passed over.
        if (engine::FeedbackPlayer* live = player.Get()) {
            live->RestoreInitialValues();
        }
    }
}

void BattleLosePanel::PrepareReward(Vesk_Brimholds::RoundReward::RewardManager& rewards) {
    // Nothing is credited here; the base show calls Apply right after this returns.
    rewards.PrepareCurrency(false);
    rewards.SetPrepared(true);
    rewards.PrepareChest(false);
}

const std::string& BattleLosePanel::Clip(const Brimholds::Data::SoundsConfig& sounds) const {
    return sounds.BattleLose();
}

}  // namespace Vesk::Brimholds::UI
