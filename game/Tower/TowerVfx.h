#pragma once
// The spawn effect of a tower's units: 100 ms of scaled time after each unit appears, a pooled
// effect at the unit's position, turned about its up axis by a random angle up to 180 degrees.
// Sits on the tower's object (or below it); without an effect template it does nothing.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vesk {

class MainTower;
class Unit;

class TowerVfx final : public engine::Component {
public:
    static constexpr double kSpawnDelayMs = 100.0;
    static constexpr float kMaxTurnDegrees = 180.0f;

    TowerVfx() = default;
    // One per tower in the scene; not cloned.
    TowerVfx(const TowerVfx&) = delete;

    // Scene set-up: a pooled effect template, optional.
    void SetUnitSpawn(engine::Ref<engine::GameObject> unitSpawn) {
        _unitSpawn = std::move(unitSpawn);
    }

protected:
    // Finds the tower; logs an error when there is none.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnUnitSpawned(Unit& unit);
    // Ends early when this component's object is destroyed.
    engine::Task<> PlaySpawnEffect(engine::Ref<Unit> unit);

    engine::Ref<engine::GameObject> _unitSpawn;
    engine::Ref<MainTower> _mainTower;
};

}  // namespace Vesk
