/*
 * Supplies the replacement damage that turns a lethal hit into a full heal.
 */
#include "game/Unit/Behavior/ReviveBehaviour.h"

#include "game/Unit/Behavior/UnitEffects.h"

#include <utility>

namespace Vesk::UnitSystem {

ReviveBehaviour::ReviveBehaviour(ComponentContainer container,
                                 const Vesk_Brimholds::Skills::ReviveSkillConfig& config,
                                 const SkillEffectArgs& args, std::shared_ptr<IDamagable> previous)
    : LethalHitGuard(std::move(container), args, args.Links.EffectOf(config.Vfx()),
                     std::move(previous)),
      _maxHealth(UnitEffects::PropertiesNow(Container()).MaxHealth()) {}

// With 30 health left and a maximum of 100 this gives -70, and taking -70 away from 30 leaves 100.
float ReviveBehaviour::SavedDamage(float current, float /*damage*/) const {
    return current - _maxHealth;
}

}  // namespace Vesk::UnitSystem
