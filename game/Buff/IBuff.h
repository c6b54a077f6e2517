#pragma once
// A timed effect on a unit or tower, ticked by its receiver each frame (scaled seconds) until its
// condition fails. Two buffs are equal exactly when their types are.

#include "game/Buff/EBuff.h"

namespace Vesk {

class IBuff {
public:
    virtual ~IBuff() = default;

    [[nodiscard]] virtual EBuff Type() const = 0;
    virtual void SetType(EBuff type) = 0;
    // Advances the buff by one frame of deltaTime scaled seconds.
    virtual void Update(float deltaTime) = 0;
    // True while the buff stays in force.
    [[nodiscard]] virtual bool Condition() const = 0;

    bool operator==(const IBuff& other) const { return Type() == other.Type(); }
};

}  // namespace Vesk
