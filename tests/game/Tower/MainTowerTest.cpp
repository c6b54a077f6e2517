// A tower's units: spawn points in turn, trails for the player's units, refusal outside the
// battle, skills handed to new units, deaths reported, and the side cleared on the tower's fall.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TowerFixture.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillConfigBase.h"
#include "game/Tower/TowerVfx.h"
#include "game/Vfx/FlyingText.h"

namespace {

using TowerTesting::kFrame;
using TowerTesting::TowerFixture;
using Vesk::Vesk_Brimholds::Skills::ISkill;
using Vesk::Vesk_Brimholds::Skills::SkillConfigBase;

// One frame more than half a second, 0.625 s, so a wait of this length ends past the half second
// and not right on it.
constexpr double kSpawnAnimation = 0.5 + kFrame;

// Reads a real skill file from the assets folder the build passes in. If the file is missing, the
// JSON parser gets an empty stream and throws, so the test fails here and not later on a null
// config.
std::shared_ptr<SkillConfigBase> LoadSkill(const std::string& name) {
    const std::string path = std::string(BRIMHOLDS_ASSETS_DIR) + "/skills/" + name + ".json";
    std::ifstream file(path);
    return SkillConfigBase::Create(engine::JsonReader(nlohmann::json::parse(file), path));
}

// Counts how often it was hooked onto a unit.
class CountingSkill final : public ISkill {
public:
    explicit CountingSkill(std::shared_ptr<SkillConfigBase> config) : _config(std::move(config)) {}

    // Hands back the same action, so the unit fights as if it had no skill. Each of the three wrap
    // methods adds to one shared counter, so the count does not tell which of them was called.
    std::shared_ptr<Vesk::UnitSystem::IAction> WrapAction(
        std::shared_ptr<Vesk::UnitSystem::IAction> currentAction,
        Vesk::ComponentContainer) override {
        ++applied;
        return currentAction;
    }
    std::shared_ptr<Vesk::IDamagable> WrapDamagable(std::shared_ptr<Vesk::IDamagable> current,
                                                    Vesk::ComponentContainer) override {
        ++applied;
        return current;
    }
    void WrapPassiveBuff(Vesk::ComponentContainer) override { ++applied; }
    [[nodiscard]] int Level() const override { return 1; }
    void IncreaseLevel() override {}
    // The level and open events share one object, which is never raised here; the class only has
    // to return something to listen to.
    [[nodiscard]] engine::Event<>& LevelIncreasedEvent() override { return _event; }
    [[nodiscard]] bool IsOpen() const override { return true; }
    [[nodiscard]] engine::Event<>& OpenedEvent() override { return _event; }
    void Open() override {}
    [[nodiscard]] const std::string& UId() const override { return _config->UId(); }
    [[nodiscard]] const std::shared_ptr<SkillConfigBase>& SkillConfig() const override {
        return _config;
    }

    int applied = 0;

private:
    std::shared_ptr<SkillConfigBase> _config;
    engine::Event<> _event;
};

TEST_F(TowerFixture, SpawnPointsTakeTurnsFromTheFirstOnEveryCall) {
    const std::vector<engine::Vec3>& points = _enemy.spawnPositions;

    SpawnEnemies(5);

    // Five units over three points give 0, 1, 2, 0, 1.
    EXPECT_EQ(_enemyEvents.spawnedAt,
              (std::vector<engine::Vec3>{points[0], points[1], points[2], points[0], points[1]}));
    EXPECT_EQ(_enemy.tower->Units().size(), 5u);

    // The turn is not remembered between calls: this one starts at point 0 again, where carrying
    // on would have given point 2.
    SpawnEnemies(2);

    ASSERT_EQ(_enemyEvents.spawnedAt.size(), 7u);
    EXPECT_EQ(_enemyEvents.spawnedAt[5], points[0]);
    EXPECT_EQ(_enemyEvents.spawnedAt[6], points[1]);
}

TEST_F(TowerFixture, NewUnitsBelongToTheirSideAndAimAtTheOtherTower) {
    SpawnEnemies(1);

    const Vesk::Unit& unit = *_enemy.tower->Units().front();
    EXPECT_EQ(unit.PlayerType(), Vesk::PlayerType::Red);
    EXPECT_TRUE(unit.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(unit.Properties()->MaxHealth(), Stats().Health);
    // The unit becomes ready only once its spawn is over, so without this wait the check after the
    // tower's fall would pass for the wrong reason.
    _app.RunFor(kSpawnAnimation);
    ASSERT_TRUE(unit.IsReady());
    // The unit follows its enemy's fall: the player tower's fall stops it.
    Hit(*_player.tower, 500.0f);
    EXPECT_FALSE(unit.IsReady());
}

TEST_F(TowerFixture, PlayerUnitsLandFromTrailsAtTheSpawnPointsInTurn) {
    _player.tower->SpawnUnit(UnitTemplate(), 4, Stats(), engine::Colour::Red(), true);

    // The last argument asks for trails, so no unit exists until they land; with `false`, as in
    // `SpawnEnemies`, units are there as soon as the call returns.
    EXPECT_TRUE(_player.tower->Units().empty());
    // Two frames beyond the trail's duration, so landing does not depend on which frame the flight
    // began or ended in.
    _app.RunFor(Vesk::SpawnTrail::kDefaultDuration + 2 * kFrame);

    const std::vector<engine::Vec3>& points = _player.spawnPositions;
    EXPECT_EQ(_playerEvents.spawnedAt,
              (std::vector<engine::Vec3>{points[0], points[1], points[2], points[0]}));
    EXPECT_EQ(_player.tower->Units().size(), 4u);
    EXPECT_EQ(_player.tower->Units().front()->PlayerType(), Vesk::PlayerType::Blue);

    // The trails fade, then go back to their pool.
    const engine::GameObject* trail = _scene->FindRoot("SpawnTrail");
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->ActiveSelf());
    // The trail is switched off, not destroyed, so the pointer taken above can still be read after
    // it has gone back to the pool.
    _app.RunFor(Vesk::SpawnTrail::kDefaultDelayFadeTrail + kFrame);
    EXPECT_FALSE(trail->ActiveSelf());
}

TEST_F(TowerFixture, TrailsLandingAfterTheBattleCreateNothing) {
    _player.tower->SpawnUnit(UnitTemplate(), 3, Stats(), engine::Colour::Red(), true);
    Step();
    // The request was accepted and the trails are already in flight when units stop being allowed.
    // The permission is therefore checked again on landing, not only when the spawn is asked for.
    _player.tower->SetIsCanRegisterUnits(false);

    _app.RunFor(1.0);

    EXPECT_TRUE(_player.tower->Units().empty());
    EXPECT_TRUE(_playerEvents.unitSpawned.empty());
}

TEST_F(TowerFixture, SpawnRequestsAreRefusedOutsideTheBattleAndAfterThePlayerFell) {
    _enemy.tower->SetIsCanRegisterUnits(false);
    SpawnEnemies(3);
    EXPECT_TRUE(_enemy.tower->Units().empty());

    // Here the test leaves the player's permission on, so the refusal comes from the tower's fall.
    Hit(*_player.tower, 500.0f);
    _player.tower->SpawnUnit(UnitTemplate(), 3, Stats(), engine::Colour::Red(), true);
    _app.RunFor(1.0);
    EXPECT_TRUE(_player.tower->Units().empty());
}

TEST_F(TowerFixture, UnitDeathLeavesTheListOnceAndFeedsBackOnlyOnTheRedSide) {
    int feedbacks = 0;
    Vesk::FlyingText::Instance(_runtime)->OnDieUnit().AddListener(
        engine::ListenerKey(this, 1), [&feedbacks](Vesk::Unit&) { ++feedbacks; });
    SpawnEnemies(2);
    _player.tower->CreateUnit(UnitTemplate(), _player.spawnPositions[0], Stats());
    _app.RunFor(kSpawnAnimation);

    // Both references are taken before any damage, because a death removes the unit from the list
    // and `front()` would then give another unit or none.
    Vesk::Unit& enemy = *_enemy.tower->Units().front();
    Vesk::Unit& own = *_player.tower->Units().front();
    // 500 damage against 100 health kills in one hit, and the death is reported before the call
    // returns, so no frame is needed before the checks.
    enemy.Damagable()->TakeDamage(500.0f, std::nullopt, std::nullopt);
    own.Damagable()->TakeDamage(500.0f, std::nullopt, std::nullopt);

    EXPECT_EQ(_enemyEvents.unitDied, std::vector<Vesk::Unit*>{&enemy});
    EXPECT_EQ(_enemy.tower->Units().size(), 1u);
    EXPECT_EQ(_playerEvents.unitDied, std::vector<Vesk::Unit*>{&own});
    EXPECT_TRUE(_player.tower->Units().empty());
    // Two units died but only the Red one reaches the flying text.
    EXPECT_EQ(feedbacks, 1);
}

TEST_F(TowerFixture, FallRemovesTheSideUnitsWithoutDeaths) {
    SpawnEnemies(3);
    _app.RunFor(kSpawnAnimation);
    // The fall empties the tower's list, so the addresses are copied first; the units themselves
    // live on, inactive, in the pool.
    std::vector<Vesk::Unit*> units;
    for (const engine::Ref<Vesk::Unit>& unit : _enemy.tower->Units()) {
        units.push_back(unit.Get());
    }

    Hit(*_enemy.tower, 500.0f);

    EXPECT_EQ(_enemyEvents.died, 1);
    EXPECT_TRUE(_enemy.tower->Units().empty());
    EXPECT_TRUE(_enemyEvents.unitDied.empty());
    for (Vesk::Unit* unit : units) {
        EXPECT_FALSE(unit->GetGameObject().ActiveSelf());
        EXPECT_FALSE(unit->IsReady());
    }
    // Back in the pool: the next unit of that type reuses one of them.
    _enemy.tower->Restart();
    SpawnEnemies(1);
    // The pool hands back the unit at the end of the old list. The order in which the fall returns
    // units and the order in which the pool reuses them both matter here.
    EXPECT_EQ(_enemy.tower->Units().front().Get(), units.back());
    EXPECT_TRUE(_enemyEvents.unitDied.empty());
}

TEST_F(TowerFixture, NewUnitsTakeTheSkillsInPlayThatFitThem) {
    auto fitting = std::make_shared<CountingSkill>(LoadSkill("DoubleStrike"));
    auto other = std::make_shared<CountingSkill>(LoadSkill("HeroResolve"));
    // The towers share this object with the fixture, so replacing its list is enough. It has to
    // happen before the spawn, since skills are put on a unit when it is created.
    _skills->skills = {fitting, other};

    SpawnEnemies(2);

    // The unit template lists `DoubleStrike` as its skill type, so that skill is hooked once onto
    // each of the two units, while `HeroResolve` does not match and is passed over.
    EXPECT_EQ(fitting->applied, 2);
    EXPECT_EQ(other->applied, 0);
}

TEST_F(TowerFixture, SpawnEffectPlaysAShortWhileAfterEachUnit) {
    // Built outside the scene, so a scene root with this name can only be the played effect.
    engine::GameObject effect(_runtime, "Fx/Spawn");
    _enemy.tower->GetGameObject().AddComponent<Vesk::TowerVfx>().SetUnitSpawn(
        engine::Ref<engine::GameObject>(&effect));
    // Finer frames are needed to see the short delay: the effect is absent after 3/32 s, about
    // 0.094 s, and present after 4/32 s, 0.125 s. A single 1/8 s frame would step over both.
    _app.SetFrameDelta(1.0 / 32.0);
    SpawnEnemies(1);

    Step(3);
    EXPECT_EQ(_scene->FindRoot("Fx/Spawn"), nullptr);
    Step();
    const engine::GameObject* played = _scene->FindRoot("Fx/Spawn");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->GetTransform().Position(), _enemy.spawnPositions[0]);
}

}  // namespace
