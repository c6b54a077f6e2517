/*
 * Supplies the setup that unit tests build on. The fixture makes a scene with two towers and an
 * enemy, builds a template whose links lead back to the test, and hands out pooled units through
 * Spawn or SpawnReady. Tests steer a unit through the shared probe, which holds its target and
 * whether that is in reach, and advance time with Step. They read the outcome from the probe's
 * counters and from the shared reports.
 */
#pragma once
// A battle-less field for one unit type: a headless runtime stepping 1/8 s frames, a unit
// template built from a small melee config, stand-ins for the towers, the attack behaviour
// and the buff receiver, and recorders for the unit's reports.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/JsonReader.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Buff/IBuffable.h"
#include "game/Pool/PoolManager.h"
#include "game/Unit/IAction.h"
#include "game/Unit/ITargetable.h"
#include "game/Unit/Unit.h"
#include "game/Unit/UnitConfig.h"
#include "game/Unit/UnitHealth.h"
#include "game/Unit/UnitProperties.h"
#include "game/Unit/UnitTemplateBuilder.h"

namespace UnitTesting {

// An eighth is exact in binary, so adding up frames brings no rounding error: four frames make
// exactly 0.5 s.
inline constexpr double kFrame = 1.0 / 8.0;

// A hit receiver whose health share and position the test sets.
class FakeDamagable final : public Vesk::IDamagable {
public:
    [[nodiscard]] float OffsetDistance() const override { return 0.0f; }
    [[nodiscard]] float HealthPercentage() const override { return percentage; }
    [[nodiscard]] engine::Vec3 GetPosition(engine::Vec3) const override { return position; }
    // A hit is only recorded. The health share stays where the test put it, so damage alone does
    // not bring this receiver down.
    void TakeDamage(float damage, const std::optional<std::string>&,
                    const std::optional<engine::ColourGradient>&) override {
        taken.push_back(damage);
    }

    float percentage = 1.0f;
    engine::Vec3 position{};
    std::vector<float> taken;
};

// A tower or enemy stand-in: a real health (for its Died event) and a settable damage face.
class FakeTarget final : public engine::Component, public Vesk::ITargetable {
public:
    // The comma expression sets the maximum health before the health object is built from the
    // properties, so it does not start from properties without a maximum.
    FakeTarget() : properties("Target"), health((properties.SetMaxHealth(100.0f), properties)) {
        health.Restart();
    }

    [[nodiscard]] std::shared_ptr<Vesk::IDamagable> Damagable() const override { return damagable; }
    [[nodiscard]] engine::Ref<Vesk::IHealth> Health() const override {
        // The health is a plain member and not a component, so the reference borrows this
        // component's handle to track its lifetime. The cast is needed because the method is const
        // while the reference is not.
        return engine::Ref<Vesk::IHealth>(const_cast<Vesk::UnitHealth*>(&health), Handle());
    }
    [[nodiscard]] engine::Ref<Vesk::IBuffable> BuffReceiver() const override { return {}; }
    [[nodiscard]] std::int32_t Workload() const override { return workload; }
    void SetWorkload(std::int32_t value) override { workload = value; }

    // Must stay declared above health: members are built in declaration order, and health is
    // constructed from these properties.
    Vesk::UnitProperties properties;
    Vesk::UnitHealth health;
    std::shared_ptr<FakeDamagable> damagable = std::make_shared<FakeDamagable>();
    std::int32_t workload = 0;
};

// What the attack stand-ins share with the test: the target they pick and what they did.
struct AttackProbe {
    engine::Ref<Vesk::ITargetable> target;
    // Starts out of reach, so a unit has a target but CheckDistance refuses it until the test sets
    // this.
    bool inReach = false;
    int searches = 0;
    int executes = 0;
    // Counts how often the CreateAttack link ran, which shows whether a unit made a new attack.
    int created = 0;
};

// Picks the probe's target the way the target finder does (raising its workload).
class FakeAction final : public Vesk::UnitSystem::IAction {
public:
    // The probe is shared and not owned by the action alone, so the counts remain readable after
    // the unit drops its attack.
    explicit FakeAction(std::shared_ptr<AttackProbe> probe) : probe(std::move(probe)) {}

    engine::Ref<Vesk::ITargetable> GetTarget() override {
        ++probe->searches;
        // The target may be gone by now. The search still counts, no workload is raised, and the
        // caller gets the dead reference to deal with.
        if (Vesk::ITargetable* target = probe->target.Get()) {
            target->SetWorkload(target->Workload() + 1);
        }
        return probe->target;
    }
    bool CheckDistance() override { return probe->inReach; }
    void Execute() override { ++probe->executes; }

    std::shared_ptr<AttackProbe> probe;
};

// Holds a stun the way the unit buff receiver does: Stun on add, ReleaseStun on removal.
class FakeBuffReceiver final : public Vesk::IBuffable {
public:
    explicit FakeBuffReceiver(engine::Ref<Vesk::Unit> unit) : _unit(std::move(unit)) {}

    void Add(std::unique_ptr<Vesk::IBuff> newBuff) override {
        // Other kinds of buff are dropped without effect. The buff object itself is not kept, so
        // the stun lasts until Reset and not for a set time.
        if (newBuff->Type() == Vesk::EBuff::Stun) {
            _stunned = true;
            _unit->Stun();
        }
    }
    void Reset() override {
        ++resets;
        // The stun is a flag and not a count, so one Reset releases the unit even after several
        // stuns. Clearing it before the call keeps a nested Reset from releasing twice. A Reset
        // without a stun only adds to the counter.
        if (_stunned) {
            _stunned = false;
            _unit->ReleaseStun();
        }
    }
    void Update(float) override {}
    [[nodiscard]] bool IsActiveBuff(Vesk::EBuff type) const override {
        return type == Vesk::EBuff::Stun && _stunned;
    }

    int resets = 0;

private:
    engine::Ref<Vesk::Unit> _unit;
    bool _stunned = false;
};

// Carries nothing but its type, the one thing the receiver above looks at.
class StunBuff final : public Vesk::IBuff {
public:
    [[nodiscard]] Vesk::EBuff Type() const override { return Vesk::EBuff::Stun; }
    void SetType(Vesk::EBuff) override {}
    void Update(float) override {}
    [[nodiscard]] bool Condition() const override { return true; }
};

// What the unit reported through its links.
struct Reports {
    std::vector<std::string> sounds;
    std::vector<float> damageNumbers;
    int blinks = 0;
    int effectsOff = 0;
};

// Builds a whole unit config in memory, so that a test can alter single fields before passing it
// to ReadConfig. The inner braces around stats make it an array with one entry.
inline nlohmann::json UnitJson(const std::string& name, const std::string& kind) {
    nlohmann::json stats = {{"MoveSpeed", 3.0},
                            {"AttackSpeed", 1.0},
                            {"Health", 100.0},
                            {"Damage", 10.0},
                            {"EnemyUnitAttackDistance", 2.0},
                            {"Reward", 4},
                            {"Armor", 0},
                            {"OffsetDistance", 0.5},
                            {"Price", 0}};
    nlohmann::json templ = {{"Kind", kind},
                            {"Model", "Unit/Melee"},
                            {"SkillsType", nlohmann::json::array({"DoubleStrike"})},
                            {"HitClip", "Hit"},
                            {"DieClips", {"Death"}},
                            {"SizeHealthBar", {1.0, 0.12}},
                            {"SpawnEffect", "Fx/Spark"},
                            {"DieEffect", "Fx/Smoke"},
                            {"AttackClipLength", 1.0},
                            {"AttackHitTime", 1.0}};
    // The hit effect is left out for the Range kind, so the two kinds differ in the keys they
    // carry as well as in the Kind value.
    if (kind != "Range") {
        templ["HitVfx"] = "Fx/Hit";
    }
    return {{"ID", 1},
            {"Name", name},
            {"Template", templ},
            {"Stats", {stats}},
            {"IconPick", "Icon/Unit/Melee"},
            {"IconDraw", "Icon/Unit/Melee"},
            {"IconUpgrade", "Icon/Unit/Melee"},
            {"PanelUpgrade", "UI/Card"},
            {"Color", {1, 0, 0, 1}},
            {"LevelUnlock", 0}};
}

// The path goes along as a name for the reader; the data comes from the json argument.
inline Vesk::UnitConfig ReadConfig(const nlohmann::json& json) {
    return Vesk::UnitConfig::FromJson(engine::JsonReader(json, "units/Test.json"));
}

class UnitFixture : public ::testing::Test {
protected:
    UnitFixture() {
        // The pool is static and outlives a single test. Clearing it first keeps units that belong
        // to an earlier runtime from being handed out here.
        Vesk::PoolManager::ClearPool();
        _runtime.Scenes().AddToBuild("Battle", [](engine::Scene&) {});
        engine::Scene& scene = _runtime.Scenes().LoadScene(0);
        _enemyTower = &scene.CreateObject("EnemyTower").AddComponent<FakeTarget>();
        _playerTower = &scene.CreateObject("PlayerTower").AddComponent<FakeTarget>();
        _enemy = &scene.CreateObject("Enemy").AddComponent<FakeTarget>();
        _probe->target = engine::MakeRef<Vesk::ITargetable>(*_enemy);
        _template = Builder().Build(ReadConfig(UnitJson("Footman", "Melee")));
    }
    // The destructor body runs before the members are destroyed, so pooled units are let go while
    // the runtime still exists.
    ~UnitFixture() override { Vesk::PoolManager::ClearPool(); }

    // The callbacks capture copies of the shared pointers and not the fixture itself. All units
    // built from these links therefore report to the same probe and the same reports, which stay
    // alive as long as a callback does.
    [[nodiscard]] Vesk::UnitLinks Links() {
        Vesk::UnitLinks links;
        links.CreateAttack = [probe = _probe](Vesk::Unit&) {
            ++probe->created;
            return std::make_shared<FakeAction>(probe);
        };
        links.CreateBuffReceiver = [](Vesk::Unit& unit) {
            return std::make_unique<FakeBuffReceiver>(engine::Ref<Vesk::Unit>(unit));
        };
        links.PlayBattleSound = [reports = _reports](const std::string& clip) {
            reports->sounds.push_back(clip);
        };
        links.ShowDamage = [reports = _reports](float damage, engine::Vec3,
                                                const std::optional<std::string>&,
                                                const std::optional<engine::ColourGradient>&) {
            reports->damageNumbers.push_back(damage);
        };
        links.Blink = [reports = _reports](Vesk::Unit&) { ++reports->blinks; };
        links.DeactivateEffects = [reports = _reports](Vesk::Unit&) { ++reports->effectsOff; };
        return links;
    }

    [[nodiscard]] Vesk::UnitTemplateBuilder Builder() {
        return Vesk::UnitTemplateBuilder(_runtime, Vesk::ModelType::DefaultBH, Links(), {});
    }

    // Repeats the numbers in UnitJson. Init takes its stats from here and not from the config, so
    // a change to one needs the same change in the other.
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

    // A unit from the pool, initialised as its tower would.
    Vesk::Unit& Spawn() {
        Vesk::Unit& unit =
            Vesk::PoolManager::GetPool(*_template->GetComponent<Vesk::Unit>(), engine::Vec3{});
        // Runs on every spawn, because a unit from the pool may have been used before and needs
        // its side, towers and stats set again.
        unit.Init(Vesk::PlayerType::Blue, engine::MakeRef<Vesk::ITargetable>(*_enemyTower),
                  engine::MakeRef<Vesk::ITargetable>(*_playerTower), Stats());
        return unit;
    }

    // A unit whose spawn animation has ended.
    Vesk::Unit& SpawnReady() {
        Vesk::Unit& unit = Spawn();
        // Half a second of spawn animation plus one spare frame: 0.625 s, or five frames.
        _app.RunFor(0.5 + kFrame);
        // An ASSERT would not compile here, since it returns without a value and this method has
        // to return a unit.
        EXPECT_TRUE(unit.IsReady());
        return unit;
    }

    void Step(int frames = 1) { _app.Step(frames); }

    // Declared before the runtime reference, which is taken from it, and before the template,
    // which is thereby destroyed while the runtime is still there.
    engine::HeadlessApp _app{kFrame};
    engine::Runtime& _runtime = _app.GetRuntime();
    std::shared_ptr<AttackProbe> _probe = std::make_shared<AttackProbe>();
    std::shared_ptr<Reports> _reports = std::make_shared<Reports>();
    FakeTarget* _enemyTower = nullptr;
    FakeTarget* _playerTower = nullptr;
    FakeTarget* _enemy = nullptr;
    std::unique_ptr<engine::GameObject> _template;
};

}  // namespace UnitTesting
