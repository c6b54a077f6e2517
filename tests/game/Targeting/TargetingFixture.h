#pragma once
// A small battlefield for the target finder and the attack behaviours: a headless runtime
// stepping 1/8 s frames, two towers that keep their side's unit list, and plain units whose
// positions, readiness and workloads the test sets.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Pool/PoolManager.h"
#include "game/Targeting/ITargetSide.h"
#include "game/Targeting/TargetDetector.h"
#include "game/Unit/ITargetable.h"
#include "game/Unit/Unit.h"
#include "game/Unit/UnitHealth.h"
#include "game/Unit/UnitProperties.h"

namespace TargetingTesting {

inline constexpr double kFrame = 1.0 / 8.0;

// Aims like a tower: at the point of its face in line with the attacker's x.
class TowerFace final : public Vesk::IDamagable {
public:
    [[nodiscard]] float OffsetDistance() const override { return offset; }
    [[nodiscard]] float HealthPercentage() const override { return 1.0f; }
    [[nodiscard]] engine::Vec3 GetPosition(engine::Vec3 from) const override {
        return {from.x, face.y, face.z};
    }
    void TakeDamage(float damage, const std::optional<std::string>&,
                    const std::optional<engine::ColourGradient>&) override {
        taken.push_back(damage);
    }

    engine::Vec3 face{};
    float offset = 0.0f;
    std::vector<float> taken;
};

// A side's tower: a target with its own unit list.
class FakeTower final : public engine::Component,
                        public Vesk::ITargetable,
                        public Vesk::ITargetSide {
public:
    FakeTower() : properties("Tower"), health((properties.SetMaxHealth(100.0f), properties)) {
        health.Restart();
    }

    [[nodiscard]] std::shared_ptr<Vesk::IDamagable> Damagable() const override { return face; }
    [[nodiscard]] engine::Ref<Vesk::IHealth> Health() const override {
        return engine::Ref<Vesk::IHealth>(const_cast<Vesk::UnitHealth*>(&health), Handle());
    }
    [[nodiscard]] engine::Ref<Vesk::IBuffable> BuffReceiver() const override { return {}; }
    [[nodiscard]] std::int32_t Workload() const override { return workload; }
    void SetWorkload(std::int32_t value) override { workload = value; }
    [[nodiscard]] const Vesk::SideUnits& Units() const override { return units; }

    Vesk::UnitProperties properties;
    Vesk::UnitHealth health;
    std::shared_ptr<TowerFace> face = std::make_shared<TowerFace>();
    std::int32_t workload = 0;
    Vesk::SideUnits units;
};

// A unit with the base damage slot and whatever attack the links make.
class PlainUnit final : public Vesk::Unit {
public:
    PlainUnit() = default;
    PlainUnit(const PlainUnit&) = default;

protected:
    void InitBehaviour() override { SetBehaviours(MakeBaseDamagable(), MakeBaseAttack()); }
};

inline Vesk::Brimholds::Data::UnitStats Stats() {
    return {.MoveSpeed = 3.0f,
            .AttackSpeed = 1.0f,
            .Health = 100.0f,
            .Damage = 10.0f,
            .EnemyUnitAttackDistance = 2.0f,
            .Reward = 4,
            .Armor = 0.0f,
            .OffsetDistance = 0.5f,
            .Price = 0};
}

inline engine::Ref<Vesk::ITargetable> TargetOf(Vesk::ITargetable& target) {
    return engine::Ref<Vesk::ITargetable>(&target, dynamic_cast<engine::Object&>(target).Handle());
}

class TargetingFixture : public ::testing::Test {
protected:
    TargetingFixture() {
        Vesk::PoolManager::ClearPool();
        _runtime.Scenes().AddToBuild("Battle", [](engine::Scene&) {});
        _scene = &_runtime.Scenes().LoadScene(0);
        _enemyTower = &_scene->CreateObject("EnemyTower").AddComponent<FakeTower>();
        _playerTower = &_scene->CreateObject("PlayerTower").AddComponent<FakeTower>();
        _self = &_scene->CreateObject("Self");
        _detector = std::make_unique<Vesk::TargetDetector>(_self->TransformRef());
        _detector->SetTower(TargetOf(*_enemyTower), TargetOf(*_playerTower));
    }
    ~TargetingFixture() override { Vesk::PoolManager::ClearPool(); }

    // A unit of the side at a position, ready (its spawn over) unless told otherwise.
    Vesk::Unit& AddUnit(FakeTower& side, engine::Vec3 position, std::int32_t workload = 0,
                        bool ready = true, Vesk::UnitLinks links = {}) {
        auto& object = _scene->CreateObject("Unit" + std::to_string(side.units.size()));
        object.GetTransform().SetPosition(position);
        // The links must be in place before the unit wakes.
        object.SetActive(false);
        auto& unit = object.AddComponent<PlainUnit>();
        unit.SetLinks(std::move(links));
        object.SetActive(true);
        FakeTower& other = &side == _enemyTower ? *_playerTower : *_enemyTower;
        unit.Init(Vesk::PlayerType::Red, TargetOf(other), TargetOf(side), Stats());
        if (ready) {
            unit.Activate();
        }
        unit.SetWorkload(workload);
        side.units.Add(unit);
        return unit;
    }
    Vesk::Unit& AddEnemy(engine::Vec3 position, std::int32_t workload = 0, bool ready = true) {
        return AddUnit(*_enemyTower, position, workload, ready);
    }

    [[nodiscard]] static Vesk::ITargetable* Raw(const engine::Ref<Vesk::ITargetable>& ref) {
        return ref.Get();
    }

    engine::HeadlessApp _app{kFrame};
    engine::Runtime& _runtime = _app.GetRuntime();
    engine::Scene* _scene = nullptr;
    FakeTower* _enemyTower = nullptr;
    FakeTower* _playerTower = nullptr;
    engine::GameObject* _self = nullptr;
    std::unique_ptr<Vesk::TargetDetector> _detector;
};

}  // namespace TargetingTesting
