#pragma once
// Owns the battle clock: eases the engine's time scale and physics step (over 0.1 s of unscaled
// time) to a freeze while any pause request is open, to the base speed at each round's start and
// end, and to the chosen battle speed on a speed press. A press during a pause is kept and applied
// when the last pause is released.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <any>
#include <memory>
#include <optional>

namespace Vesk::Brimholds {

class BusEventsTimeController final : public engine::Component {
public:
    static constexpr float kPauseTimeScale = 0.0f;
    // Seconds: long enough that no physics step runs while paused.
    static constexpr float kPausedFixedDeltaTime = 1000.0f;
    // Seconds of unscaled time each change takes.
    static constexpr float kAnimDur = 0.1f;

    BusEventsTimeController() = default;

    // Subscribes the four round handlers and takes the engine's current physics step as the one
    // to return to. Throws Utility::ArgumentNullError("eventBus").
    void Inject(std::shared_ptr<GlobalGameEventBus> eventBus);

    [[nodiscard]] int PauseRequests() const { return _pauseRequests; }
    // The speed the clock runs at when no pause is open.
    [[nodiscard]] float CurrentTimeScale() const { return _currentTimeScale; }

    // Replaces the running changes with new ones towards the targets; the duration is always
    // kAnimDur.
    void StartAnimation(float targetTime, float targetFixedTime, float dur);

protected:
    void OnDestroy() override;

private:
    void ReceiveRoundStarted(GameEvent e, const std::any& param);
    void ReceiveRoundEnded(GameEvent e, const std::any& param);
    // param: bool, true = a pause request, false = its release.
    void ReceiveRoundPauseSet(GameEvent e, const std::any& param);
    // param: float, the speed factor of the chosen step.
    void TimeSpeedReceived(GameEvent e, const std::any& param);

    float _origTimeScale = 1.0f;
    float _origFixedDeltaTime = 0.02f;
    float _currentTimeScale = 1.0f;
    // A further factor on the battle speed; stays 1.
    float _remoteMultiplierTime = 1.0f;
    int _pauseRequests = 0;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    std::optional<engine::Tween> _tweenTime;
    std::optional<engine::Tween> _tweenFixedTime;
};

}  // namespace Vesk::Brimholds
