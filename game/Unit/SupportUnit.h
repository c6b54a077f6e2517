#pragma once
// A support unit: it fights exactly like a melee unit.

#include "game/Unit/MeleeUnit.h"

namespace Vesk::UnitSystem {

class SupportUnit final : public MeleeUnit {
public:
    SupportUnit() = default;
    SupportUnit(const SupportUnit&) = default;
};

}  // namespace Vesk::UnitSystem
