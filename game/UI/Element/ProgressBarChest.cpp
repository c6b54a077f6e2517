/*
 * Resets the chest bar's widgets and then picks both the icon and the feedback by one index read
 * from the reward manager. Construct comes before Show: without the wave source the text is left
 * as it was, and without the manager index 0 is used. Disabling puts the feedbacks back to their
 * initial values, and a second component here restores the alpha of the bar's points.
 */
#include "game/UI/Element/ProgressBarChest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Players/IEnemyWaves.h"
#include "game/RoundReward/RewardManager.h"

#include <fmt/format.h>

#include <utility>

namespace Vesk {

void ProgressBarChest::Construct(
    std::shared_ptr<const IEnemyWaves> enemyAI,
    std::shared_ptr<const Vesk_Brimholds::RoundReward::RewardManager> rewardManager) {
    _enemyAI = std::move(enemyAI);
    _rewardManager = std::move(rewardManager);
}

void ProgressBarChest::Show() {
    if (engine::Image* fill = _parts.frontLine.Get()) {
        fill->SetFillAmount(0.0f);
    }
    if (engine::Image* chest = _parts.chest.Get()) {
        chest->SetSpriteId("");
    }
    if (engine::Text* text = _parts.text.Get(); text != nullptr && _enemyAI) {
        text->SetText(fmt::format("{0}/{1} waves", 0, _enemyAI->WavesCount()));
    }
    UpdateIconChest();
    // The cast turns a negative index into a huge one, so the single bound check rejects both
    // ends; with four feedbacks, 3 plays the last and 4 plays none.
    const auto index = static_cast<std::size_t>(ChestIndex());
    if (index < _parts.chestFeedbacks.size()) {
        if (engine::FeedbackPlayer* feedback = _parts.chestFeedbacks[index].Get()) {
            feedback->Play();
        }
    }
}

void ProgressBarChest::UpdateIconChest() {
    const auto index = static_cast<std::size_t>(ChestIndex());
    if (engine::Image* chest = _parts.chest.Get(); chest && index < _parts.chestSprites.size()) {
        chest->SetSpriteId(_parts.chestSprites[index]);
    }
}

void ProgressBarChest::OnDisable() {
    // The index that was played is not stored, so the whole list is restored.
    for (const engine::Ref<engine::FeedbackPlayer>& feedback : _parts.chestFeedbacks) {
        if (engine::FeedbackPlayer* live = feedback.Get()) {
            live->RestoreInitialValues();
        }
    }
}

void ProgressBarChest::OnDestroy() {
    if (const engine::Image* chest = _parts.chest.Get()) {
        // No tween handles are kept here, so the tweens are found by the chest image's object.
        GetRuntime().Tweens().KillTweensOf(chest->GetGameObject());
    }
}

int ProgressBarChest::ChestIndex() const {
    return _rewardManager ? _rewardManager->GetChestIndex() : 0;
}

void PointProgressBarChest::OnEnable() {
    for (const engine::Ref<engine::CanvasGroup>& group : _canvasGroups) {
        if (engine::CanvasGroup* live = group.Get()) {
            live->SetAlpha(1.0f);
        }
    }
}

}  // namespace Vesk
