#pragma once
// The base attack of close-combat units: targets enemy units, then the enemy tower, and deals
// the unit's hit value to the target's damage slot when it is still in reach at the hit.

#include "engine/core/GameObject.h"
#include "game/Targeting/ClassicAction.h"

namespace Vesk::UnitSystem {

class MeleeClassic final : public ClassicAction {
public:
    // vfx (the hit-effect template) and hitContactSpot are kept for skill effects; this attack
    // shows no effect of its own.
    MeleeClassic(engine::Ref<engine::Transform> transform, std::string hitClip,
                 engine::Ref<engine::GameObject> vfx,
                 engine::Ref<engine::GameObject> hitContactSpot,
                 engine::Ref<TargetDetector> detector, engine::Ref<UnitProperties> properties,
                 BattleSound playBattleSound);

    [[nodiscard]] const engine::Ref<engine::GameObject>& Vfx() const { return _vfx; }
    [[nodiscard]] const engine::Ref<engine::GameObject>& HitContactSpot() const {
        return _hitContactSpot;
    }

    // Nothing, not even the sound, when the target has left reach.
    void Execute() override;

private:
    engine::Ref<engine::GameObject> _vfx;
    engine::Ref<engine::GameObject> _hitContactSpot;
};

}  // namespace Vesk::UnitSystem
