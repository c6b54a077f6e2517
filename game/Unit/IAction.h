#pragma once
// A unit's attack slot: finds a target, tells whether it is in reach and deals one hit. Skills
// wrap it; each wrapper holds the one inside it by shared_ptr.

#include "engine/core/Ref.h"
#include "game/Unit/ITargetable.h"

namespace Vesk::UnitSystem {

class IAction {
public:
    virtual ~IAction() = default;

    // The chosen target, or a null Ref when there is none.
    virtual engine::Ref<ITargetable> GetTarget() = 0;
    // True when the current target is within reach.
    virtual bool CheckDistance() = 0;
    // One hit.
    virtual void Execute() = 0;
};

}  // namespace Vesk::UnitSystem
