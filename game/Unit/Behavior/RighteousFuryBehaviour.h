#pragma once
// Righteous fury: from build on, its effect shows on the unit and the unit's attack animation
// runs the level value's percent faster than its attack speed at build. Hits pass unchanged.

#include "engine/core/Ref.h"
#include "game/Skills/SkillConfigs/VfxSkillConfig.h"
#include "game/Unit/Behavior/DamageWrapper.h"

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior {

class RighteousFuryBehaviour final : public DamageWrapper {
public:
    RighteousFuryBehaviour(ComponentContainer container,
                           const Skills::SkillConfigs::RighteousFurySkillConfig& config,
                           const SkillEffectArgs& args, std::shared_ptr<IDamagable> previous);

    [[nodiscard]] float AttackSpeed() const { return _baseAttackSpeed + _bonusPercentSpeedAttack; }

private:
    void OnHit(float damage, const std::optional<std::string>& icon,
               const std::optional<engine::ColourGradient>& color) override;

    engine::Ref<ParticleController> _vfxPrefab;
    float _baseAttackSpeed;
    float _bonusPercentSpeedAttack;
};

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Unit::Behavior
