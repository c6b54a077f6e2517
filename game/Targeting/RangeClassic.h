#pragma once
// The base attack of shooting units: targets enemy units, then the enemy tower, and on each hit
// in reach launches a pooled bullet from the spawn point that deals the unit's hit value on
// arrival.

#include "engine/core/GameObject.h"
#include "game/Targeting/Bullet.h"
#include "game/Targeting/ClassicAction.h"

namespace Vesk::UnitSystem {

class RangeClassic final : public ClassicAction {
public:
    RangeClassic(engine::Ref<engine::Transform> transform, std::string hitClip,
                 engine::Ref<Bullet> bullet, engine::Ref<engine::Transform> bulletSpawn,
                 engine::Ref<TargetDetector> detector, engine::Ref<UnitProperties> properties,
                 BattleSound playBattleSound);

    // Nothing when the target has left reach or the bullet template or spawn point is gone.
    void Execute() override;

private:
    engine::Ref<Bullet> _bullet;
    engine::Ref<engine::Transform> _bulletSpawn;
};

}  // namespace Vesk::UnitSystem
