#pragma once
// The bundle of a unit's parts that the unit hands by copy to the skills hooked onto it. Every
// entry is a Ref checked on use: the parts live as long as the unit's object (they are made once
// and reused for every life), so a copy kept by a skill effect never dangles.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/Buff/IBuffable.h"
#include "game/Unit/IHealth.h"

namespace Vesk {

class Bullet;
class TargetDetector;
class UnitAnimator;
class UnitMover;
class UnitProperties;
class UnitVfxsContainer;

struct ComponentContainer {
    engine::Ref<UnitProperties> Properties;
    // The active model's animator.
    engine::Ref<UnitAnimator> Animator;
    engine::Ref<TargetDetector> Detector;
    engine::Ref<UnitMover> Mover;
    engine::Ref<IHealth> Health;
    engine::Ref<IBuffable> BuffReceiver;
    // The unit's own transform.
    engine::Ref<engine::Transform> TransformUnit;
    // Stays empty.
    engine::Ref<engine::Transform> ContainerVfx;
    // The anchor the unit's health bar follows.
    engine::Ref<engine::Transform> SpawnHealthbarTransform;
    // Ranged units only.
    engine::Ref<engine::Transform> BulletSpawn;
    // Health-bar width, height, 0.
    engine::Vec3 SizeHealthbar;
    engine::Ref<Vesk::UnitVfxsContainer> UnitVfxsContainer;
    // Ranged units only: the template of the bullet they fire.
    engine::Ref<Bullet> BulletPrefab;
};

}  // namespace Vesk
