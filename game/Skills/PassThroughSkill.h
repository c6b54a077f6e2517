#pragma once
// A skill whose unit hooks change nothing: each slot keeps its occupant and no buff is added.
// Skills with an effect override the one hook they use.

#include "game/Skills/ISkill.h"

#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class PassThroughSkill : public ISkill {
public:
    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> previous,
                                                    ComponentContainer /*container*/) override {
        return previous;
    }
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> previous,
                                              ComponentContainer /*container*/) override {
        return previous;
    }
    void WrapPassiveBuff(ComponentContainer /*container*/) override {}
};

}  // namespace Vesk::Vesk_Brimholds::Skills
