#pragma once
// Second wind: the first lethal hit with a successful roll passes on as much as leaves the unit
// with the config's Remainder of health.

#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"
#include "game/Unit/Behavior/LethalHitGuard.h"

namespace Vesk::UnitSystem {

class SecondWindBehaviour final : public LethalHitGuard {
public:
    SecondWindBehaviour(ComponentContainer container,
                        const Vesk_Brimholds::Skills::SecondWindSkillConfig& config,
                        const SkillEffectArgs& args, std::shared_ptr<IDamagable> previous);

private:
    [[nodiscard]] float SavedDamage(float current, float damage) const override;

    float _remainder;
};

}  // namespace Vesk::UnitSystem
