#pragma once
// A reward timer shown as a countdown: the seconds until the profile's stored reward time, ticked
// down in real time and read again from the profile once it has run out. Starting it stores now
// plus the cooldown.

#include "game/Data/LocalDateTime.h"
#include "game/Data/TimerType.h"

#include <memory>

namespace Vesk::Brimholds::Data {
class PlayerSave;
}

namespace Vesk {

class TimerRewardCurrency {
public:
    // The clock tells "now" for StartTimer (the profile reads its own).
    TimerRewardCurrency(float cooldownMinutes,
                        std::shared_ptr<Brimholds::Data::PlayerSave> playerSave,
                        TimerType timerType, Brimholds::Data::LocalClock clock);

    // Seconds until the stored time; negative once it has passed.
    [[nodiscard]] float GetTime() const;

    void SetTime() { Timer = GetTime(); }
    void StartTimer();
    // While above 0 the timer counts down by the real-time delta; otherwise it is read again.
    void Update(float realDeltaSeconds);

    float Timer = 0.0f;

private:
    std::shared_ptr<Brimholds::Data::PlayerSave> _playerSave;
    float _cooldown;
    TimerType _type;
    Brimholds::Data::LocalClock _clock;
};

}  // namespace Vesk
