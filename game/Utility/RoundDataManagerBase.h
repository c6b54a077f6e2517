#pragma once
// The round state machine over a record type T: None -> ReadyToStart -> Playing -> Ended, and a
// fresh record for each round. Illegal moves are logged as errors, never thrown. The pause flag
// belongs to the manager and survives new rounds.

#include "engine/core/Log.h"
#include "game/Utility/RoundDataBase.h"

#include <concepts>
#include <memory>
#include <string>
#include <utility>

namespace Vesk::Utility {

template <class T>
concept RoundRecord = std::derived_from<T, RoundDataBase> && std::default_initializable<T>;

template <RoundRecord T>
class RoundDataManagerBase {
public:
    // typeName is the concrete manager's name, the head of its error lines.
    explicit RoundDataManagerBase(std::string typeName)
        : _typeName(std::move(typeName)), _currentRound(std::make_shared<T>()) {}
    virtual ~RoundDataManagerBase() = default;
    RoundDataManagerBase(const RoundDataManagerBase&) = delete;
    RoundDataManagerBase& operator=(const RoundDataManagerBase&) = delete;

    // The running round's record; a new round replaces it, so a kept pointer goes stale.
    [[nodiscard]] const T& CurrentRound() const { return *_currentRound; }
    [[nodiscard]] std::shared_ptr<const T> CurrentRoundShared() const { return _currentRound; }
    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    // Playing or Paused.
    [[nodiscard]] bool IsRoundRunning() const {
        const RoundState state = _currentRound->State();
        return state == RoundState::Playing || state == RoundState::Paused;
    }

    // A fresh record unless a round is running (then logged, and the running one is kept).
    virtual std::shared_ptr<const T> InitNewRound() {
        if (IsRoundRunning()) {
            engine::Log::Error("{0}. Текущий раунд еще не завершен.", _typeName);
        } else {
            _currentRound = std::make_shared<T>();
        }
        return _currentRound;
    }
    // Accepted in any state.
    virtual void MarkReadyToStart() { _currentRound->SetState(RoundState::ReadyToStart); }
    virtual void StartRound() { (void)TryStartRound(); }
    // True when the flag changed.
    virtual bool SetPauseRound(bool isPaused) {
        if (isPaused == _isPaused) {
            return false;
        }
        _isPaused = isPaused;
        return true;
    }
    // Accepted in any state.
    virtual void EndRound(bool isWin) {
        _currentRound->SetState(RoundState::Ended);
        _currentRound->Result = isWin ? RoundResult::Win : RoundResult::Lose;
    }

protected:
    [[nodiscard]] T& MutableRound() { return *_currentRound; }
    // ReadyToStart -> Playing; from any other state logs and returns false.
    bool TryStartRound() {
        if (_currentRound->State() != RoundState::ReadyToStart) {
            engine::Log::Error("{0}. Сначала надо подготовить уровень", _typeName);
            return false;
        }
        _currentRound->SetState(RoundState::Playing);
        return true;
    }

private:
    std::string _typeName;
    std::shared_ptr<T> _currentRound;
    bool _isPaused = false;
};

}  // namespace Vesk::Utility
