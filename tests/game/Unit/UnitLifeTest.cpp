// A unit's life: spawn, death, the pool, and what must not leak from one life into the next.

#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "game/Unit/UnitAnimator.h"

namespace {

using UnitTesting::kFrame;
using Vesk::UnitBehaviourState;

class UnitLifeTest : public UnitTesting::UnitFixture {
protected:
    // Counts into the caller's variable, whose address also serves as the listener key. The
    // variable must therefore outlive any death the unit can still report. The return value is
    // only the count at the time of subscribing, so the tests read the variable itself.
    static int CountDeaths(Vesk::Unit& unit, int& deaths) {
        unit.OnDied.AddListener(engine::ListenerKey(&deaths, 1),
                                [&deaths](Vesk::Unit&) { ++deaths; });
        return deaths;
    }
};

TEST_F(UnitLifeTest, SpawnScalesInForHalfASecondThenTheUnitIsReady) {
    Vesk::Unit& unit = Spawn();
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Idle);
    EXPECT_FALSE(unit.IsReady());

    // Frames last 1/8 s: three make 0.375 s, still short of the half second, and the fourth
    // completes it.
    Step(3);
    EXPECT_FALSE(unit.IsReady());
    EXPECT_LT(unit.Animator()->GetTransform().LocalScale().x, 1.2f);
    Step(1);
    EXPECT_TRUE(unit.IsReady());
    EXPECT_FLOAT_EQ(unit.Animator()->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(UnitLifeTest, DeathIsReportedOnceAndTheUnitReturnsToItsPool) {
    Vesk::Unit& unit = SpawnReady();
    int deaths = 0;
    CountDeaths(unit, deaths);

    unit.Damagable()->TakeDamage(500.0f, std::nullopt, std::nullopt);
    // The second hit reaches a unit that is already dead and must not report another death.
    unit.Damagable()->TakeDamage(500.0f, std::nullopt, std::nullopt);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Die);
    EXPECT_FALSE(unit.IsReady());
    // The death sound is not played within the hit itself but on the next frame.
    EXPECT_TRUE(_reports->sounds.empty());

    Step(1);
    EXPECT_EQ(_reports->sounds, std::vector<std::string>{"Death"});

    // The death animation plays 2 s, then the model shrinks away for 0.5 s.
    _app.RunFor(2.5 - 2 * kFrame);
    EXPECT_TRUE(unit.GetGameObject().ActiveSelf());
    // One frame has passed since the hit, then 2.25 s, which makes 2.375 s. This frame reaches 2.5
    // s, when the unit leaves the field.
    Step(1);
    EXPECT_FALSE(unit.GetGameObject().ActiveSelf());
    Vesk::Unit& again = Spawn();
    // The same address shows that the pool handed the unit back, so the checks below are about
    // state reset on a reused object.
    EXPECT_EQ(&again, &unit);
    EXPECT_EQ(again.CurrentState(), UnitBehaviourState::Idle);
    EXPECT_FALSE(again.Health()->IsDie());
}

TEST_F(UnitLifeTest, AUnitKilledWhileSpawningDiesWhenItActivates) {
    Vesk::Unit& unit = Spawn();
    int deaths = 0;
    CountDeaths(unit, deaths);
    Step(1);

    unit.Damagable()->TakeDamage(500.0f, std::nullopt, std::nullopt);
    // A lethal hit during the spawn is held back: the death is reported only once the spawn has
    // finished.
    EXPECT_EQ(deaths, 0);

    // Three of the four spawn frames are left, so half a second is enough to pass the activation.
    _app.RunFor(0.5);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Die);
    EXPECT_FALSE(unit.IsReady());
}

TEST_F(UnitLifeTest, AStunnedUnitThatDiesStaysDead) {
    Vesk::Unit& unit = SpawnReady();
    // The stun comes through a buff here, so death has to win over a freeze that is still in
    // force.
    unit.BuffReceiver()->Add(std::make_unique<UnitTesting::StunBuff>());
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Waiting);

    engine::LogCapture log;
    unit.Damagable()->TakeDamage(500.0f, std::nullopt, std::nullopt);
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Die);
    // Each of these three calls would move a living unit to another state. Die accepts none of
    // them, and the direct request also logs a warning.
    unit.SetCurrentState(UnitBehaviourState::Idle);
    unit.ReleaseStun();
    unit.Stun();
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Die);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a dead unit cannot move to Idle"));
}

TEST_F(UnitLifeTest, StunRemovalResumesOnlyAFrozenUnit) {
    Vesk::Unit& unit = SpawnReady();
    unit.Stun();
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Waiting);
    unit.ReleaseStun();
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Idle);

    // With the enemy out of reach the next search chooses Move. A release without a stun must then
    // leave the walk alone, because only Waiting turns into Idle.
    _probe->inReach = false;
    _app.RunFor(Vesk::Unit::CooldownFindTarget + kFrame);
    ASSERT_EQ(unit.CurrentState(), UnitBehaviourState::Move);
    unit.ReleaseStun();
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Move);
}

TEST_F(UnitLifeTest, AUnitPooledWhileSpawningNeverActivatesInThePool) {
    Vesk::Unit& unit = Spawn();
    Step(2);
    // Half of the spawn is still to run here. Unless it is cancelled, it would make the unit ready
    // while it lies in the pool.
    unit.Deactivate();
    Vesk::PoolManager::SetPool(unit);

    _app.RunFor(1.0);
    EXPECT_FALSE(unit.IsReady());
    EXPECT_FALSE(_runtime.Tweens().IsTweening(unit.Animator()->GetGameObject()));

    // The next life runs its own full spawn.
    Vesk::Unit& again = Spawn();
    ASSERT_EQ(&again, &unit);
    // Four full frames are needed again. Had the old spawn's progress carried over, the unit would
    // be ready after two.
    Step(3);
    EXPECT_FALSE(again.IsReady());
    Step(1);
    EXPECT_TRUE(again.IsReady());
}

TEST_F(UnitLifeTest, AUnitPooledRightAfterDeathPlaysNoLateSoundAndNoLateReturn) {
    Vesk::Unit& unit = SpawnReady();
    unit.Damagable()->TakeDamage(500.0f, std::nullopt, std::nullopt);
    // No frame runs between the death and the pooling, so both the sound and the timed return are
    // still pending when the next life begins.
    Vesk::PoolManager::SetPool(unit);

    Vesk::Unit& again = Spawn();
    ASSERT_EQ(&again, &unit);
    // Longer than the 2.5 s death sequence, so anything left over from it would have fired by now.
    _app.RunFor(3.0);
    EXPECT_TRUE(_reports->sounds.empty());
    // The old death's shrink-and-return did not take the new life off the field.
    EXPECT_TRUE(again.GetGameObject().ActiveSelf());
    EXPECT_TRUE(again.IsReady());
}

TEST_F(UnitLifeTest, DeactivateTakesTheUnitOutOfPlay) {
    Vesk::Unit& unit = SpawnReady();
    int deaths = 0;
    CountDeaths(unit, deaths);
    auto* receiver = dynamic_cast<UnitTesting::FakeBuffReceiver*>(unit.BuffReceiver().Get());
    ASSERT_NE(receiver, nullptr);
    // Compared as a difference, so resets made while spawning do not matter.
    const int resetsBefore = receiver->resets;

    unit.Deactivate();
    unit.Damagable()->TakeDamage(500.0f, std::nullopt, std::nullopt);

    EXPECT_FALSE(unit.IsReady());
    EXPECT_EQ(receiver->resets, resetsBefore + 1);
    EXPECT_EQ(_reports->effectsOff, 1);
    EXPECT_EQ(deaths, 0);
}

TEST_F(UnitLifeTest, WhenTheEnemyTowerFallsTheUnitCelebratesAndIgnoresItsDeath) {
    Vesk::Unit& unit = SpawnReady();
    int deaths = 0;
    CountDeaths(unit, deaths);

    // Far more than needed: the fall of the tower is what takes the unit out of play, with no call
    // on the unit itself.
    _enemyTower->health.Reduce(1000.0f);
    EXPECT_FALSE(unit.IsReady());
    unit.Damagable()->TakeDamage(500.0f, std::nullopt, std::nullopt);
    EXPECT_EQ(deaths, 0);
    EXPECT_NE(unit.CurrentState(), UnitBehaviourState::Die);

    // The animator takes up the winning state on its next update, so one frame has to pass before
    // it is read.
    Step(1);
    const auto* animator = unit.Animator()->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->CurrentState(), "Win");
}

}  // namespace
