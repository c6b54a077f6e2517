#pragma once
// The unit hooks of a skill: wrap the attack slot, wrap the damage slot, or add a passive buff.
// A wrapper receives the slot's current occupant and returns the new one (or the same).

#include "game/Unit/ComponentContainer.h"
#include "game/Unit/IAction.h"
#include "game/Unit/IDamagable.h"

#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class ISkillExecute {
public:
    virtual ~ISkillExecute() = default;

    virtual std::shared_ptr<UnitSystem::IAction> WrapAction(
        std::shared_ptr<UnitSystem::IAction> currentAction, ComponentContainer container) = 0;
    virtual std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                                      ComponentContainer container) = 0;
    virtual void WrapPassiveBuff(ComponentContainer container) = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
