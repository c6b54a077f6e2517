#pragma once
// What target finders read of a side besides its tower's target face: the tower's living units
// in the order it added them. A side's tower implements it next to ITargetable.

#include "engine/core/Ref.h"

#include <vector>

namespace Vesk {

class Unit;

class ITargetSide {
public:
    virtual ~ITargetSide() = default;

    // Scanned by every search, so it stays a contiguous list that only changes on spawn and death.
    [[nodiscard]] virtual const std::vector<engine::Ref<Unit>>& Units() const = 0;
};

}  // namespace Vesk
