/*
 * Passes hits on and, when one kills the unit, may set off an explosion around it. OnHit decides
 * on the health left after the hit; Explode then finds the foes in range and damages each through
 * its own damage slot. Percent, chance, radius and hit value are all fixed at build.
 */
#include "game/Unit/Behavior/KamikadzeBehaviour.h"

#include "game/Targeting/TargetDetector.h"
#include "game/Unit/Behavior/UnitEffects.h"

#include <utility>

namespace Vesk::UnitSystem {

KamikadzeBehaviour::KamikadzeBehaviour(ComponentContainer container,
                                       const Vesk_Brimholds::Skills::KamikadzeSkillConfig& config,
                                       const SkillEffectArgs& args,
                                       std::shared_ptr<IDamagable> previous)
    : DamageWrapper(std::move(container), args.Links, std::move(previous)),
      _vfxPrefab(args.Links.EffectOf(config.Vfx())),
      _explodePercentDamage(args.Value),
      _explodePercentChance(config.PercentChance()),
      _explodeRadius(config.ExplodeRadius()),
      _baseDamage(UnitEffects::PropertiesNow(Container()).ActionValue()) {}

void KamikadzeBehaviour::OnHit(float damage, const std::optional<std::string>& icon,
                               const std::optional<engine::ColourGradient>& color) {
    // The hit must go first, since HealthPercentage has to show its result. The roll is made only
    // once the unit is dead, so hits it survives use no roll.
    Forward(damage, icon, color);
    if (HealthPercentage() <= 0.0f && Links().RollChance(_explodePercentChance)) {
        Explode();
    }
}

void KamikadzeBehaviour::Explode() const {
    const engine::Vec3 position = UnitEffects::UnitPosition(Container());
    // Spawned before the search, so the effect shows even when there is no detector or no foe.
    UnitEffects::SpawnPooled(_vfxPrefab, position);
    const TargetDetector* detector = Container().Detector.Get();
    if (detector == nullptr) {
        return;
    }
    const auto foes = detector->FindDistance(position, _explodeRadius, false, false);
    if (!foes) {
        return;
    }
    // Each foe takes the full amount, not a share: a hit value of 40 at 150 percent deals 60 to
    // each.
    const float damage = _baseDamage * (_explodePercentDamage * 0.01f);
    for (const engine::Ref<ITargetable>& entry : *foes) {
        if (const ITargetable* foe = entry.Get()) {
            if (const std::shared_ptr<IDamagable> slot = foe->Damagable()) {
                slot->TakeDamage(damage, std::nullopt, std::nullopt);
            }
        }
    }
}

}  // namespace Vesk::UnitSystem
