/*
 * Gathers scaled frame time into counted seconds: with frames of 0.4 the third reaches 1.2, one
 * second is counted and gathering restarts at 0.
 */
#include "game/Buff/TimedBuff.h"

namespace Vesk {

void TimedBuff::Update(float deltaTime) {
    _secondTime += deltaTime;
    if (_secondTime > 1.0f) {
        _seconds -= 1;
        _secondTime = 0.0f;
        OnSecond();
    }
}

}  // namespace Vesk
