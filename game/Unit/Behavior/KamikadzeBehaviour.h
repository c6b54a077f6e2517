#pragma once
// Self-destruct: a hit passes on; when it leaves the unit dead and a roll of the config's
// PercentChance succeeds, the unit explodes: the config's effect from the pool where it stands,
// and every foe within ExplodeRadius (towers aside) takes the level value's percent of the unit's
// hit value at build.

#include "engine/core/Ref.h"
#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"
#include "game/Unit/Behavior/DamageWrapper.h"

namespace Vesk::UnitSystem {

class KamikadzeBehaviour final : public DamageWrapper {
public:
    KamikadzeBehaviour(ComponentContainer container,
                       const Vesk_Brimholds::Skills::KamikadzeSkillConfig& config,
                       const SkillEffectArgs& args, std::shared_ptr<IDamagable> previous);

private:
    void OnHit(float damage, const std::optional<std::string>& icon,
               const std::optional<engine::ColourGradient>& color) override;
    void Explode() const;

    engine::Ref<ParticleController> _vfxPrefab;
    float _explodePercentDamage;
    float _explodePercentChance;
    float _explodeRadius;
    float _baseDamage;
};

}  // namespace Vesk::UnitSystem
