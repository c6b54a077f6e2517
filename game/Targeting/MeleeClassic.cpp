/*
 * Lands a close-combat hit through the shared targeting base, whose finder gets includeTower true
 * and isTowerPlayer false. Execute tests reach again at the moment of the hit, against the target
 * chosen earlier by GetTarget.
 */
#include "game/Targeting/MeleeClassic.h"

#include <utility>

namespace Vesk::UnitSystem {

MeleeClassic::MeleeClassic(engine::Ref<engine::Transform> transform, std::string hitClip,
                           engine::Ref<engine::GameObject> vfx,
                           engine::Ref<engine::GameObject> hitContactSpot,
                           engine::Ref<TargetDetector> detector,
                           engine::Ref<UnitProperties> properties, BattleSound playBattleSound)
    : ClassicAction(std::move(transform), std::move(hitClip), std::move(detector),
                    std::move(properties), std::move(playBattleSound), true, false),
      _vfx(std::move(vfx)),
      _hitContactSpot(std::move(hitContactSpot)) {}

void MeleeClassic::Execute() {
    if (!CheckDistance()) {
        return;
    }
    // The shared pointer keeps the damage slot alive until TakeDamage returns, even if the hit
    // removes its owner.
    if (const std::shared_ptr<IDamagable> slot = Target()->Damagable()) {
        slot->TakeDamage(ActionValue(), std::nullopt, std::nullopt);
    }
    PlayHitClip();
}

}  // namespace Vesk::UnitSystem
