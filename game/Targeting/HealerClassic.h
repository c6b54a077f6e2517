#pragma once
// A support attack no unit kind builds yet: targets its own side's units only (never the tower)
// and heals the target by the unit's hit value when it is in reach.

#include "engine/core/GameObject.h"
#include "game/Targeting/ClassicAction.h"

namespace Vesk::UnitSystem {

class HealerClassic final : public ClassicAction {
public:
    HealerClassic(engine::Ref<engine::Transform> transform, std::string hitClip,
                  engine::Ref<engine::GameObject> vfx,
                  engine::Ref<engine::GameObject> hitContactSpot,
                  engine::Ref<TargetDetector> detector, engine::Ref<UnitProperties> properties,
                  BattleSound playBattleSound);

    [[nodiscard]] const engine::Ref<engine::GameObject>& Vfx() const { return _vfx; }
    [[nodiscard]] const engine::Ref<engine::GameObject>& HitContactSpot() const {
        return _hitContactSpot;
    }

    void Execute() override;

private:
    engine::Ref<engine::GameObject> _vfx;
    engine::Ref<engine::GameObject> _hitContactSpot;
};

}  // namespace Vesk::UnitSystem
