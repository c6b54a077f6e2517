/*
 * Adds a bullet spawn point to a unit's cloning and part bundle.
 */
#include "game/Unit/RangeUnit.h"

#include "engine/core/CloneMap.h"

namespace Vesk {

void RangeUnit::OnCloned(const engine::CloneMap& map) {
    Unit::OnCloned(map);
    // The copied Ref names the source's spawn point until it is remapped to the clone's own.
    _bulletSpawn = map.Remap(_bulletSpawn);
}

ComponentContainer RangeUnit::BuildContainer() {
    ComponentContainer container = Unit::BuildContainer();
    if (engine::GameObject* spawn = _bulletSpawn.Get()) {
        container.BulletSpawn = spawn->TransformRef();
    }
    return container;
}

void RangeUnit::InitBehaviour() {
    SetBehaviours(MakeBaseDamagable(), MakeBaseAttack());
}

}  // namespace Vesk
