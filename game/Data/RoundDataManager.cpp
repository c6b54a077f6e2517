/*
 * Runs a round on top of the base class's state machine: StartRound opens it, UpdateRound starts a
 * detached per-frame experience loop, and EndRound cancels that loop. AddExp merely raises the
 * target; the loop moves the shown Progress after it and levels up when Progress reaches the cap.
 * Gold and experience live in the base's current round record, which the loop and the public
 * methods share.
 */
#include "game/Data/RoundDataManager.h"

#include "engine/async/FrameWait.h"
#include "game/Utility/ArgumentNullError.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

namespace Vesk::Utility {

using Analytics::ProgressionStatus;
using Brimholds::Data::TypeTriggerUpgrade;

namespace {
// Hands the pointer back so that it can wrap a member's initialiser: a missing dependency throws
// before the manager is fully built.
template <class P>
P Required(P pointer, const char* name) {
    if (!pointer) {
        throw ArgumentNullError(name);
    }
    return pointer;
}
}  // namespace

RoundDataManager::RoundDataManager(engine::Runtime& runtime, Dependencies dependencies)
    : RoundDataManagerBase("RoundDataManager"),
      _runtime(&runtime),
      _eventBus(Required(std::move(dependencies.EventBus), "eventBus")),
      _balance(Required(std::move(dependencies.Balance), "balance")),
      _playerSave(Required(std::move(dependencies.PlayerSave), "playerSave")),
      _analytics(Required(std::move(dependencies.Analytics), "analytics")) {}

RoundDataManager::~RoundDataManager() {
    // The loop runs detached and uses this object on every step, so it has to be cancelled before
    // the members go away.
    if (_tokenSource) {
        _tokenSource->Cancel();
    }
}

void RoundDataManager::StartRound() {
    if (!TryStartRound()) {
        return;
    }
    // Gold is cleared before RoundStarted goes out, so a listener that reads it finds 0.
    MutableRound().Gold = 0;
    _analytics->SendProgressionEvent(ProgressionStatus::Start,
                                     fmt::format("{0}", _playerSave->GetCurrentLevel()));
    _eventBus->DispatchEvent(GameEvent::RoundStarted);
}

bool RoundDataManager::SetPauseRound(bool isPaused) {
    const bool changed = RoundDataManagerBase::SetPauseRound(isPaused);
    if (changed) {
        _eventBus->DispatchEvent(GameEvent::RoundPauseSet, std::any(isPaused));
    }
    return changed;
}

void RoundDataManager::EndRound(bool isWin) {
    // The base ends the round first, so the state is already settled when the loop is cancelled
    // and when RoundEnded reaches its listeners.
    RoundDataManagerBase::EndRound(isWin);
    if (_tokenSource) {
        _tokenSource->Cancel();
    }
    // On a win the level flow has already advanced the saved level, so index - 1 is the one won.
    const std::int32_t levelIndex = _playerSave->GetCurrentLevel();
    if (isWin) {
        _analytics->SendProgressionEvent(ProgressionStatus::Complete,
                                         fmt::format("{0}", levelIndex - 1));
    } else {
        _analytics->SendProgressionEvent(ProgressionStatus::Fail, fmt::format("{0}", levelIndex));
    }
    _eventBus->DispatchEvent(GameEvent::RoundEnded, std::any(isWin));
}

void RoundDataManager::AddGold(std::int32_t amount) {
    RoundData& round = MutableRound();
    round.Gold += amount;
    _onUpdateGoldValue.Invoke(round.Gold);
}

void RoundDataManager::AddExp(std::int32_t amount) {
    if (amount > 0) {
        MutableRound().Exp += amount;
    }
}

void RoundDataManager::UpdateRound() {
    RoundData& round = MutableRound();
    round.Gold = 0;
    round.Progress = 0.0f;
    round.Exp = 0;
    // Level is kept from the record, so the cap follows from it rather than from level 0.
    round.ExpCap = ExpCapOf(round.Level);
    // Cancels an earlier loop before a new token is made; two loops at once would each add a step
    // per frame and double the speed.
    if (_tokenSource) {
        _tokenSource->Cancel();
    }
    _tokenSource.emplace();
    RunExperienceLoop(_tokenSource->Token()).Forget();
}

engine::Task<> RoundDataManager::RunExperienceLoop(engine::CancellationToken token) {
    while (CurrentRound().State() == RoundState::Playing) {
        StepExperience(_runtime->GetTime().DeltaTime());
        co_await engine::NextFrame(_runtime->Tasks(), token);
    }
}

// At a frame of 0.02 s the largest step is 30 * 0.02 = 0.6, so Progress 5 with Exp 10 becomes 5.6.
// Within one step of the target it lands exactly on it instead of overshooting.
void RoundDataManager::StepExperience(float deltaTime) {
    RoundData& round = MutableRound();
    const float target = static_cast<float>(round.Exp);
    const float maxStep = kProgressSpeed * deltaTime;
    if (std::abs(target - round.Progress) <= maxStep) {
        round.Progress = target;
    } else {
        round.Progress += round.Progress < target ? maxStep : -maxStep;
    }
    // Compares the shown Progress, not Exp: with a cap of 15, earning 15 at once levels up about
    // half a second later.
    if (round.Progress >= static_cast<float>(round.ExpCap)) {
        LevelUp();
    }
}

// Starts the next level from zero, so experience above the old cap is not carried over. Level and
// cap are updated before the event, and its listeners see the new values.
void RoundDataManager::LevelUp() {
    RoundData& round = MutableRound();
    round.Progress = 0.0f;
    round.Exp = 0;
    round.Level += 1;
    round.ExpCap = ExpCapOf(round.Level);
    // The saved level index 2 gets the one special level-up of the run.
    if (_playerSave->GetCurrentLevel() == 2 && !_useTutorUpgrade) {
        _useTutorUpgrade = true;
        _upgradeReached.Invoke(TypeTriggerUpgrade::Special);
    } else {
        _upgradeReached.Invoke(TypeTriggerUpgrade::Classic);
    }
}

std::int32_t RoundDataManager::ExpCapOf(std::int32_t level) const {
    return _balance->BattleExpLevels()->GetByBattleLvl(level).ExpCap;
}

}  // namespace Vesk::Utility
