/*
 * Turns a lethal hit into one that leaves a fixed amount of health.
 */
#include "game/Unit/Behavior/SecondWindBehaviour.h"

#include <utility>

namespace Vesk::UnitSystem {

SecondWindBehaviour::SecondWindBehaviour(
    ComponentContainer container, const Vesk_Brimholds::Skills::SecondWindSkillConfig& config,
    const SkillEffectArgs& args, std::shared_ptr<IDamagable> previous)
    : LethalHitGuard(std::move(container), args, args.Links.EffectOf(config.Vfx()),
                     std::move(previous)),
      _remainder(config.Remainder()) {}

float SecondWindBehaviour::SavedDamage(float current, float damage) const {
    // In this order, each step a float.
    const float kept = current - damage - _remainder;
    // Adding damage back cancels it: health 50, damage 80 and remainder 1 give -31, then 49, which
    // leaves 1.
    return kept + damage;
}

}  // namespace Vesk::UnitSystem
