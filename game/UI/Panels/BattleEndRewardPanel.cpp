/*
 * Plays the reward sequence as a chain in which each stage starts the next through a callback:
 * clouds in, clouds out, chest fall, key, chest opening, unlock card, restart event. OnShow only
 * starts the chain and doesn't wait for it. Callbacks handed to tweens and other elements hold
 * weak references, so a stage whose target has been destroyed does nothing. Both cloud moves share
 * one sequence, and the chest's end event, followed since Awake, leads to the last stage.
 */
#include "game/UI/Panels/BattleEndRewardPanel.h"

#include "engine/async/FrameWait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/CameraController/BattleCam.h"
#include "game/CameraController/IWatcher.h"
#include "game/CameraController/LobbyCam.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Data/PlayerSave.h"
#include "game/MoneyBalance/ExpirienceObject.h"
#include "game/RoundReward/RewardManager.h"
#include "game/SoundManager/SoundManager.h"
#include "game/UI/KeyLockElement.h"
#include "game/UI/Panels/UnlockUnitCard.h"
#include "game/UI/UIHandler.h"
#include "game/Unit/UnitConfig.h"
#include "game/Unit/UnitsManager.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <utility>

namespace Vesk::Brimholds::UI {

// Reached from the card's callback or straight from the chest's end, so the card is turned off
// here for both; when it was never shown this changes nothing.
void BattleEndRewardPanel::CallRoundRequestRestart() {
    if (UnlockUnitCard* card = _parts.unlockUnitCard.Get()) {
        card->GetGameObject().SetActive(false);
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->DispatchEvent(GameEvent::RoundRequestRestart);
    }
}

void BattleEndRewardPanel::Awake() {
    BasePanel::Awake();
    if (const engine::RectTransform* left = _parts.leftCloudsPanel.Get()) {
        // The places have to be read before the first MoveClouds shifts the panels, since
        // UnFadeScreen uses these x values as its targets.
        _startLeftCloudsPosition = left->AnchoredPosition();
    }
    if (const engine::RectTransform* right = _parts.rightCloudsPanel.Get()) {
        _startRightCloudsPosition = right->AnchoredPosition();
    }
    if (UnlockUnitCard* card = _parts.unlockUnitCard.Get()) {
        card->GetGameObject().SetActive(false);
    }
    if (RewardAnimator* chest = _parts.rewardAnimator.Get()) {
        chest->OnEndAnimation().AddListener(this, &BattleEndRewardPanel::OnEndAnimationReward);
    }
}

engine::Task<> BattleEndRewardPanel::OnShow() {
    co_await BasePanel::OnShow();
    if (KeyLockElement* key = _parts.keyLockElement.Get()) {
        // The key stays at zero scale until the chest's fall callback calls its Show.
        key->GetTransform().SetLocalScale(engine::Vec3::Zero());
    }
    for (const engine::Ref<CurrencyViewBase>& view : _parts.currencyViews) {
        if (CurrencyViewBase* live = view.Get()) {
            live->StepBack();
        }
    }
    // Returns as soon as the sequence is created, so the show is complete while the clouds are
    // still moving.
    FadeScreen();
}

void BattleEndRewardPanel::OnDestroy() {
    _sequence.Kill();
    if (RewardAnimator* chest = _parts.rewardAnimator.Get()) {
        chest->OnEndAnimation().RemoveListener(this, &BattleEndRewardPanel::OnEndAnimationReward);
    }
}

void BattleEndRewardPanel::FadeScreen() {
    if (SoundManager* sound = _services.soundManager.Get(); sound && _services.sounds) {
        (void)sound->PlaySound(_services.sounds->Cloud(), false, 1.0f);
    }
    const engine::Ref<BattleEndRewardPanel> self(this);
    // The targets mirror each other: with the default 960 the left panel goes to x 960 and the
    // right one to -960. At the default times the callback comes after 1 s of movement plus 0.5 s
    // of hold, 1.5 s in all.
    MoveClouds(_parts.targetPositionX, -_parts.targetPositionX, _parts.delayUnfade, [self] {
        if (BattleEndRewardPanel* live = self.Get()) {
            live->UnFadeScreen();
        }
    });
}

void BattleEndRewardPanel::UnFadeScreen() {
    const engine::Ref<BattleEndRewardPanel> self(this);
    // A hold of 0 adds no interval, so the chest stage begins as soon as the clouds are back at
    // their recorded x.
    MoveClouds(_startLeftCloudsPosition.x, _startRightCloudsPosition.x, 0.0f, [self] {
        if (BattleEndRewardPanel* live = self.Get()) {
            // The chest gets its number and currencies before ShowRewardChest makes it fall and
            // later open.
            live->InitRewardAnimator();
            // Nothing awaits this routine, so it is bound to the panel's lifetime token; its wait
            // reads members through this and must not go on after the panel is destroyed.
            live->ShowRewardChest().WithCancellation(live->LifetimeToken()).Forget();
        }
    });
}

void BattleEndRewardPanel::MoveClouds(float leftX, float rightX, float holdSeconds,
                                      std::function<void()> done) {
    // Only one cloud movement may run at a time: a sequence still in progress is killed before its
    // handle is replaced, so two can't pull the same panels to different places.
    _sequence.Kill();
    _sequence = GetRuntime().Tweens().CreateSequence();
    if (engine::RectTransform* left = _parts.leftCloudsPanel.Get()) {
        _sequence.Append(
            engine::AnchorPosX(*left, leftX, _parts.durationMove).SetEase(engine::Ease::Linear));
    }
    if (engine::RectTransform* right = _parts.rightCloudsPanel.Get()) {
        // Join runs this beside the left panel's tween, so both together take durationMove rather
        // than twice that; the interval appended below starts after the pair.
        _sequence.Join(
            engine::AnchorPosX(*right, rightX, _parts.durationMove).SetEase(engine::Ease::Linear));
    }
    if (holdSeconds > 0.0f) {
        _sequence.AppendInterval(holdSeconds);
    }
    // The link ties the sequence to the panel's game object, in addition to the kill in OnDestroy.
    _sequence.OnComplete(std::move(done)).SetLink(GetGameObject());
}

void BattleEndRewardPanel::InitRewardAnimator() {
    // With isOneCurrency set, the chest isn't given a currency list here and keeps the setup it
    // already has.
    if (!_parts.isOneCurrency && _services.rewardManager) {
        GetManyCurrencies(_services.rewardManager->GetChestIndex());
    }
}

// Turns each reward into one settings entry, in the reward manager's order, and hands the list to
// the chest. The reward manager is used without a test because InitRewardAnimator has already made
// it.
void BattleEndRewardPanel::GetManyCurrencies(int chestNum) {
    RewardAnimator* chest = _parts.rewardAnimator.Get();
    if (chest == nullptr) {
        return;
    }
    const UIHandler* handler = _services.uiHandler.Get();
    std::vector<CurrencySettingsData> settings;
    for (const auto& reward : _services.rewardManager->GetRewards()) {
        CurrencySettingsData data;
        // The orb template needs the prefab function, the balance and its reward table; if one is
        // missing the entry is still added with its amount and type, just without a template from
        // here.
        if (_services.rewardPrefabs && _services.balance && _services.balance->RoundReward()) {
            data.ExperienceObject = _services.rewardPrefabs(
                _services.balance->RoundReward()->GetRewardObj(reward.TypeResource));
        }
        if (handler != nullptr) {
            data.ExpView = handler->GetDiceExpViewTarget(reward.TypeResource);
        }
        data.CurrencyCountObject = reward.Value;
        data.TypeResource = reward.TypeResource;
        settings.push_back(std::move(data));
    }
    chest->Init(chestNum, std::move(settings));
}

// Drives the chest from its fall to its opening, waiting in between for the key. The lobby camera
// is main during the fall and the wait, the battle camera from the opening on.
engine::Task<> BattleEndRewardPanel::ShowRewardChest() {
    if (_services.watcher) {
        _services.watcher->SetMain<LobbyCam>();
    }
    KeyLockElement* key = _parts.keyLockElement.Get();
    RewardAnimator* chest = _parts.rewardAnimator.Get();
    if (key == nullptr || chest == nullptr) {
        co_return;
    }
    const engine::Ref<KeyLockElement> keyRef(key);
    chest->Fall([keyRef] {
        if (KeyLockElement* live = keyRef.Get()) {
            live->Show();
        }
    });
    // Checked in the task phase, after the key's own update of the same frame. The predicate
    // captures only this: the routine ends with the panel.
    co_await engine::WaitUntil(GetRuntime().Tasks(), [this] {
        const KeyLockElement* live = _parts.keyLockElement.Get();
        // The key is looked up anew at each check, and a destroyed one counts as finished;
        // otherwise the wait could never end.
        return live == nullptr || live->Interpolator() >= KeyLockElement::kOpenAt;
    });
    if (_services.watcher) {
        _services.watcher->SetMain<BattleCam>();
    }
    // Key and chest are fetched again because either may have been destroyed during the wait,
    // which would leave the pointers taken above dangling.
    if (KeyLockElement* live = _parts.keyLockElement.Get()) {
        live->Hide();
    }
    if (RewardAnimator* live = _parts.rewardAnimator.Get()) {
        live->Open();
    }
}

// Decides between the unlock card and an immediate restart. The card needs the units manager, the
// save, a unit for the current level and the card itself; if one is lacking, the restart is
// requested at once.
void BattleEndRewardPanel::OnEndAnimationReward() {
    std::shared_ptr<UnitConfig> unlocked;
    if (_services.unitsManager && _services.playerSave) {
        unlocked =
            _services.unitsManager->TryGetUnlockUnit(_services.playerSave->GetCurrentLevel());
    }
    UnlockUnitCard* card = _parts.unlockUnitCard.Get();
    if (unlocked && card != nullptr) {
        card->GetGameObject().SetActive(true);
        const engine::Ref<BattleEndRewardPanel> self(this);
        card->Show(unlocked->IconPick(), [self] {
            if (BattleEndRewardPanel* live = self.Get()) {
                live->CallRoundRequestRestart();
            }
        });
        // The card's callback requests the restart later; falling through would also send the
        // event now, while the card is still up.
        return;
    }
    CallRoundRequestRestart();
}

}  // namespace Vesk::Brimholds::UI
