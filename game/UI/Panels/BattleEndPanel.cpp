/*
 * Runs the shared course of a battle's end screen, leaving the reward calculation and the choice
 * of clip to overrides. Construct has to come before the first show, because OnShow uses the
 * reward manager, the resource controller and the sounds without testing them. A show collapses
 * the contents, prepares the reward, applies it and only then reveals the panel. The parts from
 * the scene are each tested before use, so a missing one skips its own step and the rest still
 * runs.
 */
#include "game/UI/Panels/BattleEndPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAwait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/Configs/SoundsConfig.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/SoundManager/SoundManager.h"
#include "game/UI/Element/EndBattleRewardsViewer.h"
#include "game/UI/Element/PopInAnimator.h"
#include "game/UI/Element/ProgressBarChest.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <utility>

namespace Vesk::Brimholds::UI {

void BattleEndPanel::Construct(Services services) {
    // The checks all come before the first assignment, so a throw leaves whatever services the
    // panel already had untouched.
    if (services.soundManager == nullptr) {
        throw Utility::ArgumentNullError("soundManager");
    }
    if (!services.sounds) {
        throw Utility::ArgumentNullError("sounds");
    }
    if (!services.rewardManager) {
        throw Utility::ArgumentNullError("rewardManager");
    }
    if (!services.resourceController) {
        throw Utility::ArgumentNullError("resourceController");
    }
    _soundManager = services.soundManager;
    _services = std::move(services);
    // The struct would otherwise keep a raw copy that could outlive the object; clearing it leaves
    // the weak _soundManager as the one way to reach it.
    _services.soundManager = nullptr;
}

void BattleEndPanel::GoToStart() {
    SetAnimatorEnabled(false);
    Hide();
}

void BattleEndPanel::Awake() {
    BasePanel::Awake();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::Button* button = _parts.notRewardButton.Get()) {
        button->OnClick().AddListener(this, &BattleEndPanel::OnContinue);
    }
    SetAnimatorEnabled(false);
}

engine::Task<> BattleEndPanel::OnShow() {
    co_await BasePanel::OnShow();
    BeforeReward();
    Vesk_Brimholds::RoundReward::RewardManager& rewards = *_services.rewardManager;
    // The history is what the chest screen shows arriving: only the credit of this battle.
    if (!rewards.IsApplied()) {
        // On a second show of the same battle IsApplied is already true and this is skipped, so
        // the history keeps the credit made by the first show.
        _services.resourceController->ResetAllLastEddedValue();
    }
    if (engine::Button* button = _parts.notRewardButton.Get()) {
        // The button and the container are brought to zero scale before the animator is enabled,
        // so they aren't seen at full size ahead of it.
        button->GetTransform().SetLocalScale(engine::Vec3::Zero());
    }
    if (engine::Transform* container = _parts.objectContainer.Get()) {
        container->SetLocalScale(engine::Vec3::Zero());
    }
    SetAnimatorEnabled(true);
    // The order matters: PrepareReward fills the reward manager, Apply credits what it holds, and
    // the viewer is shown after both.
    PrepareReward(rewards);
    rewards.Apply();
    if (EndBattleRewardsViewer* viewer = _parts.rewardsView.Get()) {
        viewer->Show();
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        // The clip and AfterClip wait for this fade to end; without a canvas group they follow at
        // once.
        co_await engine::AwaitTween(engine::Fade(*group, 1.0f, kFadeSeconds));
    }
    if (SoundManager* sound = _soundManager.Get()) {
        (void)sound->PlaySound(Clip(*_services.sounds), false, 1.0f);
    }
    AfterClip();
    if (ProgressBarChest* bar = _parts.progressBarChest.Get()) {
        bar->Show();
    }
}

engine::Task<> BattleEndPanel::OnHide() {
    SetAnimatorEnabled(false);
    co_await BasePanel::OnHide();
    if (GlobalGameEventBus* bus = EventBus()) {
        // Sent after the base hide has been awaited, so listeners that move on to the next screen
        // run once this panel has finished hiding.
        bus->DispatchEvent(GameEvent::RoundEndRewardReached);
    }
}

void BattleEndPanel::OnDestroy() {
    if (engine::Button* button = _parts.notRewardButton.Get()) {
        button->OnClick().RemoveListener(this, &BattleEndPanel::OnContinue);
    }
}

void BattleEndPanel::SetAnimatorEnabled(bool enabled) const {
    if (PopInAnimator* animator = _parts.winAnimator.Get()) {
        animator->SetEnabled(enabled);
    }
}

}  // namespace Vesk::Brimholds::UI
