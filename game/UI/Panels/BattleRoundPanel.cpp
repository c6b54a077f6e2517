/*
 * Keeps the battle screen current in two ways: Update polls the round's progress each frame, while
 * events rewrite the wave counter, play the banner and fade the bars. Subscriptions last from
 * Awake to OnDestroy rather than from show to hide, so events are handled while the panel is
 * hidden too. Construct has to come before Awake, which is the one place that subscribes and does
 * so only with a round manager. The static functions work out texts and numbers from their
 * arguments alone.
 */
#include "game/UI/Panels/BattleRoundPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroupFadeFeedback.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/RoundDataManager.h"
#include "game/Players/IEnemyWaves.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/Panels/ShowTextAnimation.h"
#include "game/Utility/EnumMembers.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace Vesk::Brimholds::UI {

namespace {

// Rises from 0 to length and falls back to 0 every 2 x length.
float PingPong(double time, float length) {
    // The time stays a double through the remainder, so a long-running clock doesn't lose the
    // fraction. With length 1, time 0.5 gives 1 - |0.5 - 1| = 0.5, time 1 gives 1, and time 1.5
    // gives 0.5 again on the way down. The length must not be 0, as the remainder would then be
    // undefined.
    const double repeat = std::fmod(time, 2.0 * length);
    return length - static_cast<float>(std::abs(repeat - length));
}

void Fade(engine::FeedbackPlayer* player, float from, float to) {
    if (player == nullptr) {
        return;
    }
    for (engine::CanvasGroupFadeFeedback* fade :
         player->FeedbacksOf<engine::CanvasGroupFadeFeedback>()) {
        // The alphas are written to the player's fade feedbacks before Play, so the same player
        // serves for fading in and for fading out.
        fade->SetAlphas(from, to);
    }
    player->Play();
}

}  // namespace

std::string BattleRoundPanel::WaveText(int counterWaves, int wavesCount) {
    // Only the lower end is clamped: a counter of 0 with 5 waves reads "wave  1/5", while a
    // counter above the total would be printed as it is.
    return fmt::format("wave  {0}/{1}", std::max(counterWaves, 1), wavesCount);
}

std::string BattleRoundPanel::BannerText(int counterWaves) {
    return fmt::format("wave  {0}", std::max(counterWaves, 1));
}

std::string BattleRoundPanel::ExpText(const Utility::RoundData& round) {
    // Rounding down keeps the text from showing a full count too early: progress 19.9 with a cap
    // of 20 reads "19/20 xp".
    return fmt::format("{0}/{1} xp", static_cast<int>(std::floor(round.Progress)), round.ExpCap);
}

float BattleRoundPanel::ExpShare(const Utility::RoundData& round) {
    // Progress 5 with a cap of 20 gives 0.25. The test avoids a division by zero, and the result
    // isn't limited to 1 here.
    return round.ExpCap > 0 ? round.Progress / static_cast<float>(round.ExpCap) : 0.0f;
}

float BattleRoundPanel::LastWaveFontSize(double gameTime) {
    // At 0 s the size is 22, at 0.5 s it is 22 + 3 x 0.5 = 23.5, at 1 s it peaks at 25, and at 2 s
    // it is back to 22.
    return kDefaultFontSize + kLastWavePulse * PingPong(gameTime, 1.0f);
}

void BattleRoundPanel::Construct(std::shared_ptr<Utility::RoundDataManager> roundManager,
                                 std::shared_ptr<const IEnemyWaves> enemyAI) {
    _roundManager = std::move(roundManager);
    _enemyAI = std::move(enemyAI);
}

engine::FeedbackPlayer* BattleRoundPanel::FeedbackPlayerDamageText() const {
    return _parts.feedbackPlayerDamageText.Get();
}

Vesk::HealthBarsContainer* BattleRoundPanel::HealthBarsContainer() const {
    return _parts.healthBars.Get();
}

void BattleRoundPanel::EnabledObjectSkillFeedback(bool reset) {
    for (const engine::Ref<engine::GameObject>& object : _parts.objectSkill) {
        if (engine::GameObject* live = object.Get()) {
            live->SetActive(!reset);
        }
    }
}

void BattleRoundPanel::ResetValues() {
    if (engine::Text* text = _parts.expText.Get()) {
        text->SetText("");
        text->SetFontSize(kDefaultFontSize);
    }
    if (engine::Image* bar = _parts.sliderUpgradeProgress.Get()) {
        bar->SetFillAmount(0.0f);
    }
}

void BattleRoundPanel::Awake() {
    BasePanel::Awake();
    for (const engine::Ref<engine::FeedbackPlayer>* player :
         {&_parts.feedbackPlayerSliderExp, &_parts.feedbackPlayerHealthBars}) {
        if (engine::FeedbackPlayer* live = player->Get()) {
            // Both players are initialized here, ahead of the first FadeBars call that changes
            // their alphas and plays them.
            live->Initialize();
        }
    }
    GlobalGameEventBus* bus = EventBus();
    // Either all the subscriptions below are made or none: the flag bars a second round of them,
    // and a missing bus or round manager leaves it false, which Unsubscribe relies on.
    if (_isSubscribed || bus == nullptr || !_roundManager) {
        return;
    }
    _isSubscribed = true;
    _roundManager->UpgradeReached().AddListener(this, &BattleRoundPanel::OnUpgradeReached);
    bus->SubscribeTo(GameEvent::RoundUpgradeReceived, this,
                     &BattleRoundPanel::ReceiveRoundUpgradeReceived);
    bus->SubscribeTo(GameEvent::RoundEnemyWaveSpawned, this,
                     &BattleRoundPanel::ReceiveRoundEnemyWaveSpawned);
    bus->SubscribeTo(GameEvent::RoundEnded, this, &BattleRoundPanel::ReceiveRoundEnded);
}

engine::Task<> BattleRoundPanel::OnShow() {
    co_await BasePanel::OnShow();
    // The counter is written on each show because the wave may have changed since the panel was
    // last visible.
    WriteWaveCounter();
}

engine::Task<> BattleRoundPanel::OnHide() {
    ResetValues();
    co_await BasePanel::OnHide();
}

void BattleRoundPanel::Update() {
    if (!_roundManager || !_enemyAI) {
        return;
    }
    // The experience is read afresh each frame, so a gain needs no event to appear in the text and
    // the bar.
    const Utility::RoundData& round = _roundManager->CurrentRound();
    if (engine::Text* text = _parts.expText.Get()) {
        text->SetText(ExpText(round));
    }
    if (engine::Image* bar = _parts.sliderUpgradeProgress.Get()) {
        bar->SetFillAmount(ExpShare(round));
    }
    engine::Text* wave = _parts.waveText.Get();
    // On the final wave this replaces the counter text every frame, since the pulse needs a new
    // font size each time: with 5 of 5 waves, "wave  5/5" gives way to "last wave".
    if (wave != nullptr && _enemyAI->CurrentWave() == _enemyAI->WavesCount()) {
        wave->SetText("last wave");
        wave->SetFontSize(LastWaveFontSize(GetRuntime().GetTime().TimeSinceStart()));
    }
}

void BattleRoundPanel::OnDestroy() {
    Unsubscribe();
}

void BattleRoundPanel::ReceiveRoundUpgradeReceived(GameEvent, const std::any&) {
    FadeBars(0.0f, 1.0f);
    // The round manager needs no test here, because the subscription that leads to this handler is
    // made only when there is one.
    _roundManager->SetPauseRound(false);
}

void BattleRoundPanel::ReceiveRoundEnemyWaveSpawned(GameEvent, const std::any&) {
    // OnShow isn't run again when a wave spawns on a visible panel, so the counter has to be
    // rewritten here.
    WriteWaveCounter();
    if (ShowTextAnimation* banner = _parts.showTextAnimation.Get()) {
        banner->PlayAnimation(BannerText(_enemyAI->CurrentWave()), {});
        banner->Feedback();
    }
}

void BattleRoundPanel::ReceiveRoundEnded(GameEvent, const std::any&) {
    // The reverse of the fade in ReceiveRoundUpgradeReceived: full alpha down to none.
    FadeBars(1.0f, 0.0f);
}

void BattleRoundPanel::OnUpgradeReached(Brimholds::Data::TypeTriggerUpgrade trigger) {
    // The card panel that would offer the upgrade does not exist yet; the round goes on.
    engine::Log::Warning("BattleRoundPanel: level-up {} reached, but there is no card panel",
                         Utility::EnumText(trigger));
}

void BattleRoundPanel::WriteWaveCounter() {
    // Before Construct there are no waves to read, and the text is left as it was.
    if (engine::Text* text = _parts.waveText.Get(); text != nullptr && _enemyAI) {
        text->SetText(WaveText(_enemyAI->CurrentWave(), _enemyAI->WavesCount()));
    }
}

void BattleRoundPanel::FadeBars(float from, float to) const {
    Fade(_parts.feedbackPlayerSliderExp.Get(), from, to);
    Fade(_parts.feedbackPlayerHealthBars.Get(), from, to);
}

void BattleRoundPanel::Unsubscribe() {
    // Reads the flag and clears it in one step, so a second call returns here. A true flag also
    // means that Awake found a round manager, which is why the next line uses it untested.
    if (!std::exchange(_isSubscribed, false)) {
        return;
    }
    _roundManager->UpgradeReached().RemoveListener(this, &BattleRoundPanel::OnUpgradeReached);
    // The bus is looked up again rather than kept from Awake, and its part is skipped if it is no
    // longer there at teardown.
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->UnsubscribeFrom(GameEvent::RoundUpgradeReceived, this,
                             &BattleRoundPanel::ReceiveRoundUpgradeReceived);
        bus->UnsubscribeFrom(GameEvent::RoundEnemyWaveSpawned, this,
                             &BattleRoundPanel::ReceiveRoundEnemyWaveSpawned);
        bus->UnsubscribeFrom(GameEvent::RoundEnded, this, &BattleRoundPanel::ReceiveRoundEnded);
    }
}

}  // namespace Vesk::Brimholds::UI
