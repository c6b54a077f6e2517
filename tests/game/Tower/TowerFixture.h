/*
 * Builds the whole battlefield in the constructor: it empties the shared pool, loads a blank
 * scene, makes the trail and unit templates, then both towers, and only then initialises each
 * tower with the other as its enemy. Tests act through `SpawnEnemies`, `Hit` and `Step`, and read
 * the results from the tower parts and from event lists filled by listeners. Both towers share one
 * skill list, which a test can replace before it creates units.
 */
#pragma once
// Two towers facing each other on a headless field stepping 1/8 s frames: each with an aim
// point, three spawn points, a trail start, a look with an intact and a destroyed model, and the
// real tower buff parts; plus a small melee unit template and recorders for tower events.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/JsonReader.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Buff/RecoveryTowerBuff.h"
#include "game/Buff/TowerBuffReceiver.h"
#include "game/Pool/PoolManager.h"
#include "game/Tower/ISelectedSkills.h"
#include "game/Tower/MainTower.h"
#include "game/Tower/SpawnTrail.h"
#include "game/Tower/TowerViewer.h"
#include "game/Unit/Unit.h"
#include "game/Unit/UnitConfig.h"
#include "game/Unit/UnitTemplateBuilder.h"

namespace TowerTesting {

// An eighth has an exact binary form, so adding frames gives exact times and tests can count
// frames up to a limit without rounding drift.
inline constexpr double kFrame = 1.0 / 8.0;
inline constexpr int kTowerHealth = 100;

// The skills in play, as the test puts them.
class FakeSelectedSkills final : public Vesk::ISelectedSkills {
public:
    [[nodiscard]] const std::vector<std::shared_ptr<Vesk::Vesk_Brimholds::Skills::ISkill>>& GetAll()
        const override {
        return skills;
    }
    [[nodiscard]] engine::Event<Vesk::Vesk_Brimholds::Skills::ISkill&>& AddedNewSkill() override {
        return added;
    }

    // Tests assign this directly, which does not raise `added`; a test that needs the event has to
    // raise it itself.
    std::vector<std::shared_ptr<Vesk::Vesk_Brimholds::Skills::ISkill>> skills;
    engine::Event<Vesk::Vesk_Brimholds::Skills::ISkill&> added;
};

// One tower's scene parts.
struct TowerParts {
    // The pointers in this struct belong to the scene and are valid only while its objects exist.
    Vesk::MainTower* tower = nullptr;
    Vesk::TowerViewer* viewer = nullptr;
    engine::GameObject* intact = nullptr;
    engine::GameObject* ruin = nullptr;
    // World positions, so they compare directly with where a unit stands.
    std::vector<engine::Vec3> spawnPositions;
};

// What a tower raised.
struct TowerEvents {
    std::vector<int> damageTaked;
    int died = 0;
    std::vector<Vesk::Unit*> unitDied;
    std::vector<Vesk::Unit*> unitSpawned;
    // Where each unit stood when it was announced.
    std::vector<engine::Vec3> spawnedAt;
};

// A complete unit config with one level, whose stats match `Stats()`. The skill type decides which
// skills in play fit the units, so changing it alters the skill test's result.
inline nlohmann::json UnitJson() {
    const nlohmann::json stats = {{"MoveSpeed", 3.0},
                                  {"AttackSpeed", 1.0},
                                  {"Health", 100.0},
                                  {"Damage", 10.0},
                                  {"EnemyUnitAttackDistance", 2.0},
                                  {"Reward", 4},
                                  {"Armor", 0},
                                  {"OffsetDistance", 0.5},
                                  {"Price", 0}};
    const nlohmann::json templ = {{"Kind", "Melee"},
                                  {"Model", "Unit/Melee"},
                                  {"SkillsType", nlohmann::json::array({"DoubleStrike"})},
                                  {"HitClip", "Hit"},
                                  {"DieClips", {"Death"}},
                                  {"SizeHealthBar", {1.0, 0.12}},
                                  {"SpawnEffect", "Fx/Spark"},
                                  {"DieEffect", "Fx/Smoke"},
                                  {"AttackClipLength", 1.0},
                                  {"AttackHitTime", 1.0},
                                  {"HitVfx", "Fx/Hit"}};
    return {{"ID", 1},
            {"Name", "Footman"},
            {"Template", templ},
            {"Stats", {stats}},
            {"IconPick", "Icon/Unit/Melee"},
            {"IconDraw", "Icon/Unit/Melee"},
            {"IconUpgrade", "Icon/Unit/Melee"},
            {"PanelUpgrade", "UI/Card"},
            {"Color", {1, 0, 0, 1}},
            {"LevelUnlock", 0}};
}

class TowerFixture : public ::testing::Test {
protected:
    TowerFixture() {
        // The pool is static and outlives a single test, while each test has its own runtime.
        // Clearing it here and in the destructor keeps objects of one runtime from being handed
        // out in the next.
        Vesk::PoolManager::ClearPool();
        _runtime.Scenes().AddToBuild("Battle", [](engine::Scene&) {});
        _scene = &_runtime.Scenes().LoadScene(0);

        _trailTemplate = std::make_unique<engine::GameObject>(_runtime, "SpawnTrail");
        auto& trailRenderer = _trailTemplate->AddComponent<engine::TrailRenderer>();
        // The renderer is a component of the same template object, so the trail and its renderer
        // share one lifetime.
        _trailTemplate->AddComponent<Vesk::SpawnTrail>().SetTrail(
            engine::Ref<engine::TrailRenderer>(trailRenderer));

        // The JSON goes through the real config reader and template builder, so a new required
        // field in either must also be added to `UnitJson`. The path is just a label; the data is
        // already in memory.
        const Vesk::UnitConfig config =
            Vesk::UnitConfig::FromJson(engine::JsonReader(UnitJson(), "units/Test.json"));
        _unitTemplate =
            Vesk::UnitTemplateBuilder(_runtime, Vesk::ModelType::DefaultBH, {}, {}).Build(config);

        _player = MakeTower("PlayerTower", -10.0f);
        _enemy = MakeTower("EnemyTower", 10.0f);
        // Listening starts before `Init`, so events raised during the setup would be recorded too.
        Record(*_player.tower, _playerEvents);
        Record(*_enemy.tower, _enemyEvents);
        // Runs after both towers exist, because each `Init` takes a reference to the opposite one.
        // The player's side is Blue and the enemy's Red, which decides whether a unit's death
        // reaches the flying text.
        for (auto [own, other] : {std::pair{&_player, &_enemy}, std::pair{&_enemy, &_player}}) {
            own->tower->Init(kTowerHealth,
                             own == &_player ? Vesk::PlayerType::Blue : Vesk::PlayerType::Red,
                             engine::Ref<Vesk::MainTower>(other->tower), _skills);
            own->tower->InitTowerViewer(0);
            own->tower->Prepare();
            // Without this permission a tower refuses spawn requests, and most tests that create
            // units would find an empty list.
            own->tower->SetIsCanRegisterUnits(true);
        }
    }
    ~TowerFixture() override { Vesk::PoolManager::ClearPool(); }

    TowerParts MakeTower(const std::string& name, float z) {
        TowerParts parts;
        engine::GameObject& root = _scene->CreateObject(name);
        // The root is moved before its children are made, so the world positions read below
        // already include it. Nothing is rotated, so local offsets simply add up.
        root.GetTransform().SetPosition({0.0f, 0.0f, z});

        engine::GameObject& aim = root.CreateChild("AttackTarget");
        // Gives the enemy, at z = 10, an aim point at (0, 2, 11), and the player, at z = -10, one
        // at (0, 2, -9).
        aim.GetTransform().SetLocalPosition({0.0f, 2.0f, 1.0f});
        std::vector<engine::Ref<engine::Transform>> spawnPoints;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& point = root.CreateChild("SpawnPoint" + std::to_string(i));
            // The points lie at x = -2, 0 and 2, three units along +z from the tower for both
            // sides: z = 13 for the enemy and z = -7 for the player.
            point.GetTransform().SetLocalPosition(
                {-2.0f + 2.0f * static_cast<float>(i), 0.0f, 3.0f});
            spawnPoints.push_back(point.TransformRef());
            parts.spawnPositions.push_back(point.GetTransform().Position());
        }
        engine::GameObject& trailStart = root.CreateChild("TrailStart");

        engine::GameObject& look = root.CreateChild("Look");
        parts.intact = &look.CreateChild("Intact");
        parts.ruin = &look.CreateChild("Ruin");
        parts.viewer = &look.AddComponent<Vesk::TowerViewer>();
        // The order matters: the intact model comes first and the destroyed one second, and a list
        // without the second is rejected when the look is initialised.
        parts.viewer->SetTowerViewes({engine::Ref<engine::GameObject>(parts.intact),
                                      engine::Ref<engine::GameObject>(parts.ruin)});

        parts.tower = &root.AddComponent<Vesk::MainTower>();
        parts.tower->SetTowerViews({engine::Ref<Vesk::TowerViewer>(parts.viewer)});
        parts.tower->SetAttackTarget(aim.TransformRef());
        parts.tower->SetSpawnPoints(std::move(spawnPoints));
        parts.tower->SetSpawnPointForTrail(trailStart.TransformRef());
        parts.tower->SetSpawnTrail(
            engine::Ref<Vesk::SpawnTrail>(_trailTemplate->GetComponent<Vesk::SpawnTrail>()));
        // The links supply the buff parts, so they are set here, ahead of the `Init` call in the
        // constructor.
        parts.tower->SetLinks(Links());
        return parts;
    }

    static Vesk::TowerLinks Links() {
        Vesk::TowerLinks links;
        // Each call makes a new receiver, so the two towers never share buffs.
        links.CreateBuffReceiver = [](Vesk::BaseTower&) {
            return std::make_unique<Vesk::TowerBuffReceiver>();
        };
        // Builds the recovery that `SetHealth` starts when its regeneration value is above zero.
        // The interval and the amount come from the tower, not from the fixture.
        links.CreateRegeneration = [](const engine::Ref<Vesk::IHealth>& health,
                                      std::int32_t seconds, float value,
                                      const engine::Ref<engine::Transform>& transform) {
            return std::make_unique<Vesk::RecoveryTowerBuff>(Vesk::EBuff::Recovery, health, seconds,
                                                             value, nullptr, transform);
        };
        return links;
    }

    // Each key pairs the address of the event record with a number from 1 to 4, so the listeners
    // of one tower stay distinct and the two towers do not clash. The record is captured by
    // reference, so it must not move or go away while the tower can still raise events.
    static void Record(Vesk::MainTower& tower, TowerEvents& events) {
        tower.DamageTaked.AddListener(engine::ListenerKey(&events, 1), [&events](int damage) {
            events.damageTaked.push_back(damage);
        });
        tower.Died.AddListener(engine::ListenerKey(&events, 2),
                               [&events](Vesk::BaseTower&) { ++events.died; });
        tower.UnitDied.AddListener(engine::ListenerKey(&events, 3), [&events](Vesk::Unit& unit) {
            events.unitDied.push_back(&unit);
        });
        tower.UnitSpawned.AddListener(engine::ListenerKey(&events, 4), [&events](Vesk::Unit& unit) {
            events.unitSpawned.push_back(&unit);
            events.spawnedAt.push_back(unit.GetTransform().Position());
        });
    }

    // Passed in with each spawn, so these numbers, not the template's JSON, are what a test
    // changes to get a different unit.
    [[nodiscard]] static Vesk::Brimholds::Data::UnitStats Stats() {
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

    [[nodiscard]] const Vesk::Unit& UnitTemplate() const {
        // The template is owned by the fixture, so the reference holds for the whole test.
        return *_unitTemplate->GetComponent<Vesk::Unit>();
    }

    // Units of the enemy side, created at once.
    void SpawnEnemies(int count) {
        // Goes through the normal spawn request, so it creates nothing while the enemy tower may
        // not register units.
        _enemy.tower->SpawnUnit(UnitTemplate(), count, Stats(), engine::Colour::Red(), false);
    }

    // Strikes through the damage face, as an attacker would, with no text or colour for the hit.
    static void Hit(Vesk::BaseTower& tower, float damage) {
        tower.Damagable()->TakeDamage(damage, std::nullopt, std::nullopt);
    }

    void Step(int frames = 1) { _app.Step(frames); }

    // Must stay above `_runtime`, which is bound to it during construction. Members are destroyed
    // in reverse order, so the two templates are gone before the runtime they were built on.
    engine::HeadlessApp _app{kFrame};
    engine::Runtime& _runtime = _app.GetRuntime();
    engine::Scene* _scene = nullptr;
    std::shared_ptr<FakeSelectedSkills> _skills = std::make_shared<FakeSelectedSkills>();
    std::unique_ptr<engine::GameObject> _trailTemplate;
    std::unique_ptr<engine::GameObject> _unitTemplate;
    TowerParts _player;
    TowerParts _enemy;
    TowerEvents _playerEvents;
    TowerEvents _enemyEvents;
};

}  // namespace TowerTesting
