/*
 * Turns four round events into paired tweens, one on the engine's time scale and one on its fixed
 * step. The handlers keep the unpaused speed in _currentTimeScale and pass their targets to
 * StartAnimation, while the pause count holds back speed changes during a freeze. Inject has to
 * run first, because it makes the subscriptions that OnDestroy later removes.
 */
#include "game/BusEventHandlers/BusEventsTimeController.h"

#include "engine/core/Runtime.h"
#include "game/Utility/ArgumentNullError.h"

#include <algorithm>
#include <utility>

namespace Vesk::Brimholds {

void BusEventsTimeController::Inject(std::shared_ptr<GlobalGameEventBus> eventBus) {
    if (!eventBus) {
        throw Utility::ArgumentNullError("eventBus");
    }
    _eventBus = std::move(eventBus);
    _eventBus->SubscribeTo(GameEvent::RoundStarted, this,
                           &BusEventsTimeController::ReceiveRoundStarted);
    _eventBus->SubscribeTo(GameEvent::RoundEnded, this,
                           &BusEventsTimeController::ReceiveRoundEnded);
    _eventBus->SubscribeTo(GameEvent::RoundPauseSet, this,
                           &BusEventsTimeController::ReceiveRoundPauseSet);
    _eventBus->SubscribeTo(GameEvent::RoundTimeSpeedReceived, this,
                           &BusEventsTimeController::TimeSpeedReceived);
    _currentTimeScale = _origTimeScale;
    // Read while the clock runs normally: taken during a pause, the step could be as high as 1000,
    // and each later return to play would restore that value.
    _origFixedDeltaTime = GetRuntime().GetTime().FixedDeltaTime();
    _remoteMultiplierTime = 1.0f;
}

void BusEventsTimeController::StartAnimation(float targetTime, float targetFixedTime,
                                             float /*dur*/) {
    // Two live tweens on one value would overwrite each other, so the old pair goes before a new
    // one starts.
    if (_tweenTime) {
        _tweenTime->Kill();
    }
    if (_tweenFixedTime) {
        _tweenFixedTime->Kill();
    }
    engine::Time& time = GetRuntime().GetTime();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // Unscaled time is essential here: at time scale 0 a scaled tween would get no delta and could
    // not lift the clock out of a pause.
    _tweenTime = tweens
                     .To([&time] { return time.TimeScale(); },
                         [&time](float value) { time.SetTimeScale(value); }, targetTime, kAnimDur)
                     .SetUpdate(engine::Clock::Unscaled)
                     .SetLink(GetGameObject());
    _tweenFixedTime =
        tweens
            .To([&time] { return time.FixedDeltaTime(); },
                [&time](float value) { time.SetFixedDeltaTime(value); }, targetFixedTime, kAnimDur)
            .SetUpdate(engine::Clock::Unscaled)
            .SetLink(GetGameObject());
}

void BusEventsTimeController::OnDestroy() {
    if (!_eventBus) {
        return;
    }
    _eventBus->UnsubscribeFrom(GameEvent::RoundStarted, this,
                               &BusEventsTimeController::ReceiveRoundStarted);
    _eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this,
                               &BusEventsTimeController::ReceiveRoundEnded);
    _eventBus->UnsubscribeFrom(GameEvent::RoundPauseSet, this,
                               &BusEventsTimeController::ReceiveRoundPauseSet);
    _eventBus->UnsubscribeFrom(GameEvent::RoundTimeSpeedReceived, this,
                               &BusEventsTimeController::TimeSpeedReceived);
}

void BusEventsTimeController::ReceiveRoundStarted(GameEvent /*e*/, const std::any& /*param*/) {
    // A speed chosen in the previous round is dropped: after a factor of 2, the new round starts
    // at 1 * 1 = 1 again.
    _currentTimeScale = _origTimeScale * _remoteMultiplierTime;
    StartAnimation(_currentTimeScale, _origFixedDeltaTime, kAnimDur);
}

void BusEventsTimeController::ReceiveRoundEnded(GameEvent /*e*/, const std::any& /*param*/) {
    _currentTimeScale = _origTimeScale;
    StartAnimation(_origTimeScale, _origFixedDeltaTime, kAnimDur);
}

void BusEventsTimeController::ReceiveRoundPauseSet(GameEvent /*e*/, const std::any& param) {
    // The payload must hold exactly a bool, or any_cast throws std::bad_any_cast.
    const bool isPauseRequest = std::any_cast<bool>(param);
    // The raw count is kept beside the clamped one. With two pauses open, the first release gives
    // 1 and changes nothing, and the second gives 0 and resumes. A surplus release gives -1, is
    // stored as 0 and still eases to the running speed.
    const int requests = _pauseRequests + (isPauseRequest ? 1 : -1);
    _pauseRequests = std::max(requests, 0);
    if (isPauseRequest && _pauseRequests == 1) {
        StartAnimation(kPauseTimeScale, kPausedFixedDeltaTime, kAnimDur);
    } else if (!isPauseRequest && requests <= 0) {
        StartAnimation(_currentTimeScale, _origFixedDeltaTime, kAnimDur);
    }
}

void BusEventsTimeController::TimeSpeedReceived(GameEvent /*e*/, const std::any& param) {
    // The factor applies to the base speed, not to the current one, so 2 followed by 3 gives 3,
    // not 6.
    _currentTimeScale = _origTimeScale * std::any_cast<float>(param) * _remoteMultiplierTime;
    // While frozen the new speed waits for the last release.
    if (_pauseRequests == 0) {
        StartAnimation(_currentTimeScale, _origFixedDeltaTime, kAnimDur);
    }
}

}  // namespace Vesk::Brimholds
