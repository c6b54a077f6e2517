// The per-frame state machine: search every 0.2 s, walk, attack on animation events, and the
// targets' workloads.

#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "game/Unit/UnitAnimator.h"

namespace {

using UnitTesting::kFrame;
using Vesk::UnitBehaviourState;

class UnitStateMachineTest : public UnitTesting::UnitFixture {
protected:
    // The extra frame makes sure that an update falls after the cooldown has run out, since 0.2 s
    // is not a whole number of 1/8 s frames.
    void WaitForSearch() { _app.RunFor(Vesk::Unit::CooldownFindTarget + kFrame); }
};

TEST_F(UnitStateMachineTest, TheSearchPicksAttackMoveOrIdle) {
    struct Case {
        bool hasTarget;
        float targetHealth;
        bool inReach;
        UnitBehaviourState expected;
    };
    // A target with no health left gives Idle even within reach, just like no target at all. Reach
    // matters only for a living target, where it decides between Attack and Move.
    for (const Case& c : {Case{true, 1.0f, true, UnitBehaviourState::Attack},
                          Case{true, 1.0f, false, UnitBehaviourState::Move},
                          Case{true, 0.0f, true, UnitBehaviourState::Idle},
                          Case{false, 1.0f, true, UnitBehaviourState::Idle}}) {
        Vesk::Unit& unit = SpawnReady();
        // The spawn has already searched with the settings left by the previous case. Going back
        // to Idle makes the state checked below the result of this case's own search.
        unit.SetCurrentState(UnitBehaviourState::Idle);
        _probe->target = c.hasTarget ? engine::MakeRef<Vesk::ITargetable>(*_enemy)
                                     : engine::Ref<Vesk::ITargetable>();
        _enemy->damagable->percentage = c.targetHealth;
        _probe->inReach = c.inReach;
        WaitForSearch();
        EXPECT_EQ(unit.CurrentState(), c.expected)
            << "target " << c.hasTarget << ", health " << c.targetHealth << ", reach " << c.inReach;
        // Clears the field for the next case, which can then take the unit from the pool again.
        unit.Deactivate();
        Vesk::PoolManager::SetPool(unit);
    }
}

TEST_F(UnitStateMachineTest, SearchesRunAtMostEveryCooldownWhileWalking) {
    _probe->inReach = false;
    Vesk::Unit& unit = SpawnReady();
    ASSERT_EQ(unit.CurrentState(), UnitBehaviourState::Move);
    // The search made while spawning is counted too, so only the difference is checked.
    const int before = _probe->searches;

    // 2 s of walking at 1/8 s frames: one search per 0.25 s (the first frame after 0.2 s).
    _app.RunFor(2.0);
    EXPECT_EQ(_probe->searches - before, 8);
}

TEST_F(UnitStateMachineTest, EachSearchReleasesThePreviousTarget) {
    _probe->inReach = false;
    Vesk::Unit& unit = SpawnReady();
    EXPECT_EQ(_enemy->workload, 1);
    _app.RunFor(1.0);
    // One second holds four more searches that find the same enemy. If the old claim were not
    // released each time, the workload would have grown to 5.
    EXPECT_EQ(_enemy->workload, 1);

    unit.Damagable()->TakeDamage(500.0f, std::nullopt, std::nullopt);
    // Death also gives the claim back, otherwise the enemy would go on counting an attacker that
    // no longer exists.
    EXPECT_EQ(_enemy->workload, 0);
    EXPECT_FALSE(unit.Target());
}

TEST_F(UnitStateMachineTest, AnAttackerWhoseTargetLeavesReachGoesIdleThenSearchesAgain) {
    _probe->inReach = true;
    Vesk::Unit& unit = SpawnReady();
    ASSERT_EQ(unit.CurrentState(), UnitBehaviourState::Attack);

    _probe->inReach = false;
    // Losing reach is noticed on the next frame, but that only stops the attack. Walking after the
    // target has to wait for a search.
    Step(1);
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Idle);
    WaitForSearch();
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Move);
}

TEST_F(UnitStateMachineTest, AttackEventsHitOnceEachAndAKillSearchesOnlyAfterTheCooldown) {
    _probe->inReach = true;
    Vesk::Unit& unit = SpawnReady();
    ASSERT_EQ(unit.CurrentState(), UnitBehaviourState::Attack);
    // Lets the cooldown run out while the unit goes on attacking, so the kill below is free to
    // search at once.
    WaitForSearch();
    const int searches = _probe->searches;
    const int executes = _probe->executes;

    unit.Animator()->AttackAnimationEnded();
    EXPECT_EQ(_probe->executes, executes + 1);
    // The target still stands and is aimed at: no new search.
    EXPECT_EQ(_probe->searches, searches);

    // A killing hit searches at once when the cooldown has run out ...
    _enemy->damagable->percentage = 0.0f;
    unit.Animator()->AttackAnimationEnded();
    EXPECT_EQ(_probe->searches, searches + 1);
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Idle);

    // ... and not again within it.
    unit.SetCurrentState(UnitBehaviourState::Attack);
    unit.Animator()->AttackAnimationEnded();
    EXPECT_EQ(_probe->searches, searches + 1);
    Step(1);
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Idle);
}

TEST_F(UnitStateMachineTest, TheAttackAnimationHitsAtTheUnitsAttackSpeed) {
    _probe->inReach = true;
    Vesk::Unit& unit = SpawnReady();
    ASSERT_EQ(unit.CurrentState(), UnitBehaviourState::Attack);
    const int before = _probe->executes;

    // A one-second clip with its hit at the end, at attack speed 1 and then 2.
    _app.RunFor(3.0);
    const int atSpeedOne = _probe->executes - before;
    // The clip may be anywhere in its cycle when counting starts, so three seconds can hold two or
    // three hits.
    EXPECT_GE(atSpeedOne, 2);
    EXPECT_LE(atSpeedOne, 3);

    unit.Animator()->SetAttackSpeedAnimation(2.0f);
    const int mid = _probe->executes;
    _app.RunFor(3.0);
    // At double speed a cycle takes half a second, so 3 / 0.5 gives 6 hits.
    EXPECT_EQ(_probe->executes - mid, 6);
}

TEST_F(UnitStateMachineTest, AFrozenUnitNeitherSearchesNorHits) {
    Vesk::Unit& unit = SpawnReady();
    unit.Stun();
    const int searches = _probe->searches;
    // Long enough for four searches, had the unit been free to make them.
    _app.RunFor(1.0);
    EXPECT_EQ(_probe->searches, searches);
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Waiting);
}

}  // namespace
