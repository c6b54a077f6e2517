/*
 * Counts down to a reward time kept in the player save. StartTimer writes that time but leaves
 * Timer alone, so a running countdown goes on until it runs out or SetTime is called.
 */
#include "game/UI/Currency/TimerRewardCurrency.h"

#include "game/Data/PlayerSave.h"

#include <chrono>
#include <utility>

namespace Vesk {

TimerRewardCurrency::TimerRewardCurrency(float cooldownMinutes,
                                         std::shared_ptr<Brimholds::Data::PlayerSave> playerSave,
                                         TimerType timerType, Brimholds::Data::LocalClock clock)
    : _playerSave(std::move(playerSave)),
      _cooldown(cooldownMinutes),
      _type(timerType),
      _clock(std::move(clock)) {}

float TimerRewardCurrency::GetTime() const {
    return _playerSave->GetRewardTimer(_type);
}

void TimerRewardCurrency::StartTimer() {
    // The ratio of 60 makes the float a number of minutes: 1.5 becomes 90000 ms.
    const auto cooldown = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<float, std::ratio<60>>(_cooldown));
    _playerSave->SetRewardGemsTimer(_clock() + cooldown, _type);
}

void TimerRewardCurrency::Update(float realDeltaSeconds) {
    if (Timer > 0.0f) {
        Timer -= realDeltaSeconds;
    } else {
        Timer = GetTime();
    }
}

}  // namespace Vesk
