#pragma once
// What carries buffs (every unit and tower has one receiver): at most one buff per type, ticked
// by its owner each frame with the frame's scaled delta.

#include "game/Buff/EBuff.h"
#include "game/Buff/IBuff.h"

#include <memory>

namespace Vesk {

class IBuffable {
public:
    virtual ~IBuffable() = default;

    // Puts a buff in force, replacing one of the same type.
    virtual void Add(std::unique_ptr<IBuff> newBuff) = 0;
    // Removes every buff, running their removal effects.
    virtual void Reset() = 0;
    // Advances every buff by one frame and drops those whose condition failed.
    virtual void Update(float deltaTime) = 0;
    [[nodiscard]] virtual bool IsActiveBuff(EBuff eBuff) const = 0;
};

}  // namespace Vesk
