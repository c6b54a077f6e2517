/*
 * Answers each unit spawn with a delayed, randomly turned effect from the pool. Awake hooks the
 * tower's spawn event, the handler starts a separate task per unit, and OnDestroy unhooks it. The
 * tasks carry Refs across the wait because the unit or the template may be gone by its end.
 */
#include "game/Tower/TowerVfx.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/Pool/PoolManager.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Unit.h"

#include <utility>

namespace Vesk {

void TowerVfx::Awake() {
    _mainTower = engine::Ref<MainTower>(GetGameObject().GetComponentInParent<MainTower>());
    if (MainTower* tower = _mainTower.Get()) {
        tower->UnitSpawned.AddListener(this, &TowerVfx::OnUnitSpawned);
    } else {
        engine::Log::Error("TowerVfx on {} finds no tower", Name());
    }
}

void TowerVfx::OnDestroy() {
    if (MainTower* tower = _mainTower.Get()) {
        tower->UnitSpawned.RemoveListener(this, &TowerVfx::OnUnitSpawned);
    }
}

void TowerVfx::OnUnitSpawned(Unit& unit) {
    if (_unitSpawn) {
        PlaySpawnEffect(engine::Ref<Unit>(unit)).Forget();
    }
}

engine::Task<> TowerVfx::PlaySpawnEffect(engine::Ref<Unit> unit) {
    co_await engine::DelayMs(GetRuntime().Tasks(), kSpawnDelayMs, engine::Clock::Scaled,
                             LifetimeToken());
    // Resolved only after the wait, when either object may have gone; the position is then the
    // unit's current one, not where it spawned.
    const engine::GameObject* effect = _unitSpawn.Get();
    const Unit* target = unit.Get();
    if (effect == nullptr || target == nullptr) {
        co_return;
    }
    engine::GameObject& spawned = PoolManager::GetPool(*effect, target->GetTransform().Position());
    engine::Transform& transform = spawned.GetTransform();
    // The turn is combined with the rotation the pooled object already has, not put in its place.
    const float angle = GetRuntime().GetRandom().Range(0.0f, kMaxTurnDegrees);
    transform.SetRotation(transform.Rotation() *
                          engine::Quat::AngleAxis(angle, engine::Vec3::Up()));
}

}  // namespace Vesk
