#pragma once
// A unit that shoots: its bundle also carries the bullet spawn point (and, through the links'
// CompleteContainer, the bullet template); its base attack comes from the links' CreateAttack
// (a RangeClassic).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Unit/Unit.h"

#include <utility>

namespace Vesk {

class RangeUnit final : public Unit {
public:
    RangeUnit() = default;
    RangeUnit(const RangeUnit&) = default;

    // Template set-up: the bullet template and the spawn point inside the unit's tree.
    void SetBullet(engine::Ref<engine::GameObject> bulletPrefab,
                   engine::Ref<engine::GameObject> bulletSpawn) {
        _bulletPrefab = std::move(bulletPrefab);
        _bulletSpawn = std::move(bulletSpawn);
    }
    [[nodiscard]] const engine::Ref<engine::GameObject>& BulletPrefab() const {
        return _bulletPrefab;
    }
    [[nodiscard]] const engine::Ref<engine::GameObject>& BulletSpawnPoint() const {
        return _bulletSpawn;
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;
    [[nodiscard]] ComponentContainer BuildContainer() override;
    void InitBehaviour() override;

private:
    engine::Ref<engine::GameObject> _bulletPrefab;
    engine::Ref<engine::GameObject> _bulletSpawn;
};

}  // namespace Vesk
