#pragma once
// The shared clock of every buff kind: whole seconds left and the scaled time gathered toward
// the next one. Each time more than one second has gathered, one second is counted off (the
// excess is dropped) and the kind's per-second effect runs.

#include "game/Buff/IBuff.h"

#include <cstdint>

namespace Vesk {

class TimedBuff : public IBuff {
public:
    [[nodiscard]] EBuff Type() const override { return _type; }
    void SetType(EBuff type) override { _type = type; }
    void Update(float deltaTime) final;

    [[nodiscard]] std::int32_t SecondsLeft() const { return _seconds; }

protected:
    TimedBuff(EBuff type, std::int32_t duration) : _type(type), _seconds(duration) {}

    // Runs once per counted second, after the count has dropped.
    virtual void OnSecond() = 0;

private:
    EBuff _type;
    std::int32_t _seconds;
    float _secondTime = 0.0f;
};

}  // namespace Vesk
