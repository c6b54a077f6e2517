/*
 * Watches for a hit that would kill the unit and, once, swaps its damage for what SavedDamage
 * returns. The subclass supplies that figure; chance, flag and effect are handled here.
 */
#include "game/Unit/Behavior/LethalHitGuard.h"

#include "game/Unit/Behavior/UnitEffects.h"
#include "game/Unit/IHealth.h"

#include <utility>

namespace Vesk::UnitSystem {

LethalHitGuard::LethalHitGuard(ComponentContainer container, const SkillEffectArgs& args,
                               engine::Ref<ParticleController> vfxPrefab,
                               std::shared_ptr<IDamagable> previous)
    : DamageWrapper(std::move(container), args.Links, std::move(previous)),
      _vfxPrefab(std::move(vfxPrefab)),
      _activateChancePercent(args.Value) {}

void LethalHitGuard::OnHit(float damage, const std::optional<std::string>& icon,
                           const std::optional<engine::ColourGradient>& color) {
    const IHealth* health = Container().Health.Get();
    const float current = health != nullptr ? health->CurrentHealth() : 0.0f;
    // Rolled ahead of the lethal test, so a hit that does not kill uses a roll too.
    const bool rolled = Links().RollChance(_activateChancePercent);
    // Damage equal to current health counts as lethal: 30 against 30 leaves 0.
    if (current - damage <= 0.0f && rolled && !_isSkillActivated) {
        _isSkillActivated = true;
        UnitEffects::SpawnPooled(_vfxPrefab, UnitEffects::UnitPosition(Container()));
        damage = SavedDamage(current, damage);
    }
    Forward(damage, icon, color);
}

}  // namespace Vesk::UnitSystem
