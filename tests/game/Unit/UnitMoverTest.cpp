/*
 * Checks that a unit's state drives its navigation agent: speed, stopping, avoidance priority and
 * obstacle avoidance. The tests steer the state through the probe's reach flag or a lethal hit,
 * let frames run, and read the agent and the position.
 */
#include "game/Unit/UnitMover.h"

#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "engine/nav/NavAgent.h"

namespace {

using Vesk::UnitBehaviourState;
using Vesk::UnitMover;

class UnitMoverTest : public UnitTesting::UnitFixture {};

TEST_F(UnitMoverTest, AWalkerHeadsForItsTargetAndStandsAsideWhenItStops) {
    _enemy->damagable->position = {10.0f, 0.0f, 0.0f};
    // Set before spawning, because the first search has already chosen a state when SpawnReady
    // returns.
    _probe->inReach = false;
    Vesk::Unit& unit = SpawnReady();
    ASSERT_EQ(unit.CurrentState(), UnitBehaviourState::Move);
    const auto* agent = unit.GetComponent<engine::NavAgent>();
    EXPECT_EQ(agent->avoidancePriority, UnitMover::kMovePriority);
    EXPECT_FLOAT_EQ(agent->speed, 3.0f);
    const float startX = unit.GetTransform().Position().x;

    _app.RunFor(1.0);
    // One second at speed 3 covers 3 units. The tolerance is slightly more than one frame of
    // travel, 3 / 8 = 0.375.
    EXPECT_NEAR(unit.GetTransform().Position().x - startX, 3.0f, 0.4f);

    _probe->inReach = true;
    _app.RunFor(Vesk::Unit::CooldownFindTarget + UnitTesting::kFrame);
    ASSERT_EQ(unit.CurrentState(), UnitBehaviourState::Attack);
    EXPECT_TRUE(agent->isStopped);
    EXPECT_EQ(agent->avoidancePriority, UnitMover::kStandPriority);
    const float stoppedX = unit.GetTransform().Position().x;
    _app.RunFor(0.5);
    EXPECT_FLOAT_EQ(unit.GetTransform().Position().x, stoppedX);
}

TEST_F(UnitMoverTest, ADeadUnitStopsPushingOthersUntilItWalksAgain) {
    _probe->inReach = false;
    Vesk::Unit& unit = SpawnReady();
    const auto* agent = unit.GetComponent<engine::NavAgent>();
    unit.Damagable()->TakeDamage(500.0f, std::nullopt, std::nullopt);
    EXPECT_EQ(agent->obstacleAvoidanceType, engine::ObstacleAvoidanceType::None);
    EXPECT_TRUE(agent->isStopped);

    // Outlasts the 2.5 s death sequence, so the unit is back in the pool and Spawn reuses it. The
    // agent pointer taken earlier therefore still refers to the right component.
    _app.RunFor(3.0);
    Vesk::Unit& again = Spawn();
    ASSERT_EQ(&again, &unit);
    _app.RunFor(Vesk::Unit::CooldownFindTarget + UnitTesting::kFrame);
    EXPECT_EQ(agent->obstacleAvoidanceType, engine::ObstacleAvoidanceType::HighQuality);
    EXPECT_FALSE(agent->isStopped);
}

}  // namespace
