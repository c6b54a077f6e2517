/*
 * Applies a heal through the shared targeting base, whose finder gets includeTower false and
 * isTowerPlayer true. Execute works on the target stored by the last GetTarget call.
 */
#include "game/Targeting/HealerClassic.h"

#include <utility>

namespace Vesk::UnitSystem {

HealerClassic::HealerClassic(engine::Ref<engine::Transform> transform, std::string hitClip,
                             engine::Ref<engine::GameObject> vfx,
                             engine::Ref<engine::GameObject> hitContactSpot,
                             engine::Ref<TargetDetector> detector,
                             engine::Ref<UnitProperties> properties, BattleSound playBattleSound)
    : ClassicAction(std::move(transform), std::move(hitClip), std::move(detector),
                    std::move(properties), std::move(playBattleSound), false, true),
      _vfx(std::move(vfx)),
      _hitContactSpot(std::move(hitContactSpot)) {}

void HealerClassic::Execute() {
    if (!CheckDistance()) {
        return;
    }
    // Target() needs no null test here because CheckDistance has just resolved it. A target
    // without health is skipped, yet the sound still plays.
    if (IHealth* health = Target()->Health().Get()) {
        health->Increase(ActionValue());
    }
    PlayHitClip();
}

}  // namespace Vesk::UnitSystem
