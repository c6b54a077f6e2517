#pragma once
// Revive: the first lethal hit with a successful roll passes on as current health minus the
// unit's maximum health at build (zero or less), which brings the unit back to that maximum.

#include "game/Skills/SkillConfigs/VfxSkillConfig.h"
#include "game/Unit/Behavior/LethalHitGuard.h"

namespace Vesk::UnitSystem {

class ReviveBehaviour final : public LethalHitGuard {
public:
    ReviveBehaviour(ComponentContainer container,
                    const Vesk_Brimholds::Skills::ReviveSkillConfig& config,
                    const SkillEffectArgs& args, std::shared_ptr<IDamagable> previous);

private:
    [[nodiscard]] float SavedDamage(float current, float damage) const override;

    float _maxHealth;
};

}  // namespace Vesk::UnitSystem
