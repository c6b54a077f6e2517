/*
 * Turns a spawn request into living units and follows each one until it dies or is cleared.
 * SpawnUnit picks the points; enemy units go straight to CreateUnit, while the player's pass
 * through SpawnThroughPath and reach CreateUnit when their trail lands. CreateUnit takes a pooled
 * unit, sets it up, lists it and listens for its death, which leads to RemoveUnit. The
 * registration flag gates both the request and the landing, so a trail still in the air when the
 * flag is cleared delivers nothing.
 */
#include "game/Tower/MainTower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Pool/PoolManager.h"
#include "game/Tower/SpawnTrail.h"
#include "game/UI/HealthBar/HealthBar.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Unit/Unit.h"
#include "game/Vfx/FlyingText.h"

#include <algorithm>
#include <utility>

namespace Vesk {

void MainTower::SpawnUnit(const Unit& unitPrefab, int count,
                          const Brimholds::Data::UnitStats& unitStats, engine::Colour color,
                          bool isPlayer) {
    if (!_isCanRegisterUnits) {
        return;
    }
    // Also protects the modulo below from a division by zero.
    if (_spawnPoints.empty()) {
        engine::Log::Error("Tower {} has no spawn points; {} units of {} not sent", Name(), count,
                           unitPrefab.Name());
        return;
    }
    std::size_t index = 0;
    for (int k = 0; k < count; ++k) {
        const engine::Transform* point = _spawnPoints[index].Get();
        // A point that no longer exists still takes its turn, and its unit appears at the tower
        // itself.
        const engine::Vec3 position =
            point != nullptr ? point->Position() : GetTransform().Position();
        // Wraps to the first point: 5 units on 3 points use 0, 1, 2, 0, 1.
        index = (index + 1) % _spawnPoints.size();
        if (!isPlayer) {
            CreateUnit(unitPrefab, position, unitStats);
            continue;
        }
        const IHealth* health = Health().Get();
        if (health == nullptr || health->CurrentHealth() <= 0.0f) {
            return;
        }
        // The landing runs after this call has returned, so position and stats are captured by
        // value, and tower and template by Ref. If either is gone by then, no unit is made.
        SpawnThroughPath(color, position,
                         [self = engine::Ref<MainTower>(this),
                          prefab = engine::Ref<const Unit>(&unitPrefab), position, unitStats] {
                             MainTower* tower = self.Get();
                             const Unit* templ = prefab.Get();
                             if (tower != nullptr && templ != nullptr) {
                                 tower->CreateUnit(*templ, position, unitStats);
                             }
                         });
    }
}

void MainTower::CreateUnit(const Unit& unitPrefab, engine::Vec3 pos,
                           const Brimholds::Data::UnitStats& unitStats) {
    if (!_isCanRegisterUnits) {
        return;
    }
    Unit& unit = PoolManager::GetPool(unitPrefab, pos, GetTransform().Rotation());
    // Init comes before the skills, which are applied to a unit that already has its side and
    // stats. The unit is listed before UnitSpawned, so listeners find it in Units().
    unit.Init(PlayerType(), engine::Ref<ITargetable>(EnemyTower()),
              engine::MakeRef<ITargetable>(*this), unitStats);
    ApplySkills(unit);
    _units.Add(unit);
    UnitSpawned.Invoke(unit);
    // Added anew for each life, since RemoveUnit and RemoveAllUnits both take it off before the
    // pooled unit is used again.
    unit.OnDied.AddListener(this, &MainTower::RemoveUnit);
    if (HealthBarsContainer* bars = _healthBarsContainer.Get()) {
        bars->SpawnHealthBar(
            unit.SpawnHealthBar(), unit.Health(), unit.SizeHealthBar(),
            PlayerType() == Vesk::PlayerType::Blue ? kPlayerBarColor : kEnemyBarColor, false);
    }
}

void MainTower::ApplySkills(Unit& unit) {
    const std::shared_ptr<ISelectedSkills>& skills = SkillsManager();
    if (!skills) {
        return;
    }
    for (const std::shared_ptr<Vesk_Brimholds::Skills::ISkill>& skill : skills->GetAll()) {
        if (!skill || !skill->SkillConfig()) {
            continue;
        }
        const Vesk_Brimholds::Skills::SkillType kind = skill->SkillConfig()->SkillType();
        // There is no early exit: a unit listing a kind twice gets the skill twice, and two skills
        // of one kind in play are both applied.
        for (const Vesk_Brimholds::Skills::SkillType listed : unit.SkillsType()) {
            if (listed == kind) {
                unit.ApplySkill(*skill);
            }
        }
    }
}

void MainTower::SpawnThroughPath(engine::Colour color, engine::Vec3 pos,
                                 std::function<void()> action) {
    const SpawnTrail* prefab = _spawnTrail.Get();
    const engine::Transform* start = _spawnPointForTrail.Get();
    if (prefab == nullptr || start == nullptr) {
        engine::Log::Error("Tower {} has no trail {}; the unit lands at once", Name(),
                           prefab == nullptr ? "template" : "start");
        // Without a trail the action runs inside this call, so the unit exists before SpawnUnit
        // moves on to the next one.
        action();
        return;
    }
    // The offset raises only the start of the flight; pos is passed on unchanged as the target.
    SpawnTrail& trail = PoolManager::GetPool(*prefab, start->Position() + _offset);
    trail.Animate(color, pos, std::move(action));
}

void MainTower::RemoveUnit(Unit& unit) {
    // Taken off the list first, so listeners of UnitDied see only the units that remain.
    _units.Remove(unit);
    UnitDied.Invoke(unit);
    if (PlayerType() == Vesk::PlayerType::Red) {
        if (FlyingText* feedback = FlyingText::Instance(GetRuntime())) {
            feedback->DieFeedback(unit);
        }
    }
    unit.OnDied.RemoveListener(this, &MainTower::RemoveUnit);
}

void MainTower::RemoveAllUnits() {
    for (const engine::Ref<Unit>& entry : _units.TakeAll()) {
        Unit* unit = entry.Get();
        if (unit == nullptr) {
            continue;
        }
        // The listener goes before Deactivate, so nothing that happens while the unit is cleared
        // can reach RemoveUnit and count as a death.
        unit->OnDied.RemoveListener(this, &MainTower::RemoveUnit);
        unit->Deactivate();
        PoolManager::SetPool(*unit);
    }
}

void MainTower::InitHealthbar(bool isColorChange) {
    if (HealthBar* bar = _healthBar.Get()) {
        // Needs Init to have run, since Health() is null until then. The bar stays hidden until
        // HealthBarVisible(true).
        bar->Init(Health(), true, isColorChange);
        bar->ChangeVisible(false);
    }
}

void MainTower::HealthBarVisible(bool isVisible) {
    if (HealthBar* bar = _healthBar.Get()) {
        bar->GetGameObject().SetActive(isVisible);
        bar->ChangeVisible(isVisible);
    }
}

void MainTower::OnDestroy() {
    // Units are separate objects and may outlive the tower, so their events must let go of it.
    // They are not returned to the pool here.
    for (const engine::Ref<Unit>& entry : _units) {
        if (Unit* unit = entry.Get()) {
            unit->OnDied.RemoveListener(this, &MainTower::RemoveUnit);
        }
    }
    BaseTower::OnDestroy();
}

// The base class subscribes this to the skills manager, so an override is required even though
// units on the field are left alone. CreateUnit reads the full list of skills later.
void MainTower::OnSelectedNewSkill(Vesk_Brimholds::Skills::ISkill& skill) {
    (void)skill;
}

void MainTower::OnDied() {
    // The base part runs first, so listeners of Died can still find the surviving units in
    // Units().
    BaseTower::OnDied();
    RemoveAllUnits();
}

}  // namespace Vesk
