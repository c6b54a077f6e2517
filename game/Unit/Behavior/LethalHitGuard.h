#pragma once
// What the revive and second-wind effects share: every hit rolls the level value (lethal or
// not); the first lethal hit whose roll succeeds is changed so the unit lives on, once per life,
// with the config's effect from the pool where the unit stands. The kinds differ only in the
// damage they pass on instead.

#include "engine/core/Ref.h"
#include "game/Unit/Behavior/DamageWrapper.h"

namespace Vesk::UnitSystem {

class LethalHitGuard : public DamageWrapper {
public:
    [[nodiscard]] bool IsSkillActivated() const { return _isSkillActivated; }

protected:
    LethalHitGuard(ComponentContainer container, const SkillEffectArgs& args,
                   engine::Ref<ParticleController> vfxPrefab, std::shared_ptr<IDamagable> previous);

    // The damage passed on in place of a lethal hit, given the unit's current health.
    [[nodiscard]] virtual float SavedDamage(float current, float damage) const = 0;

private:
    void OnHit(float damage, const std::optional<std::string>& icon,
               const std::optional<engine::ColourGradient>& color) final;

    engine::Ref<ParticleController> _vfxPrefab;
    float _activateChancePercent;
    bool _isSkillActivated = false;
};

}  // namespace Vesk::UnitSystem
