#pragma once
// What target finders read of a side besides its tower's target face: the tower's living units
// in the order it added them, filed on a grid that follows their moves. A side's tower implements
// it next to ITargetable.

#include "game/Targeting/SideUnits.h"

namespace Vesk {

class ITargetSide {
public:
    virtual ~ITargetSide() = default;

    // Changes only on spawn and death.
    [[nodiscard]] virtual const SideUnits& Units() const = 0;
};

}  // namespace Vesk
