/*
 * Fixes the rules by which the detector picks from a side's units and tower. Get scores ready
 * units by distance plus 0.2 per point of workload, takes the lowest score below 1000 and adds one
 * to the winner's load, so repeated searches spread over the units. For Get the tower is a
 * fallback; for FindNearest and FindDistance it is an extra entry at the end, and these two also
 * return units that are not ready. The last flag chooses the side: false for the enemy's, true for
 * the own.
 */
#include "TargetingFixture.h"

namespace TargetingTesting {
namespace {

using engine::Vec3;

class TargetDetectorTest : public TargetingFixture {};

TEST_F(TargetDetectorTest, LowestScoreWinsAndIsLoaded) {
    // Scores 0.2 x 10 + 5 = 7 and 0.2 x 0 + 6 = 6.
    Vesk::Unit& busy = AddEnemy({5, 0, 0}, 10);
    // The farther unit wins because ten points of load weigh as much as two units of distance.
    Vesk::Unit& free = AddEnemy({0, 0, 6}, 0);

    const engine::Ref<Vesk::ITargetable> chosen = _detector->Get(true, false);

    EXPECT_EQ(Raw(chosen), &free);
    EXPECT_EQ(free.Workload(), 1);
    EXPECT_EQ(busy.Workload(), 10);
}

TEST_F(TargetDetectorTest, EqualScoresKeepTheEarlierUnit) {
    // 0.2 x 5 + 3 = 4 and 0.2 x 0 + 4 = 4.
    Vesk::Unit& first = AddEnemy({3, 0, 0}, 5);
    // A later unit replaces the best one only with a strictly lower score, so the tie stays with
    // the unit listed first.
    Vesk::Unit& second = AddEnemy({-4, 0, 0}, 0);

    EXPECT_EQ(Raw(_detector->Get(true, false)), &first);
    EXPECT_EQ(second.Workload(), 0);
}

TEST_F(TargetDetectorTest, SpawningAndFarUnitsAreNeverChosen) {
    AddEnemy({1, 0, 0}, 0, /*ready=*/false);
    // The limit is strict: 0.2 x 25 + 995 = 1000 is already refused, while the unit at 999 still
    // passes.
    Vesk::Unit& far = AddEnemy({995, 0, 0}, 25);  // scores exactly 1000
    Vesk::Unit& near = AddEnemy({999, 0, 0}, 0);

    EXPECT_EQ(Raw(_detector->Get(true, false)), &near);
    // Being chosen raised the load of near, so both loads are set afresh. The scores are now
    // 1000.2 and 1000, neither is below the limit, and the tower takes over.
    far.SetWorkload(26);
    near.SetWorkload(5);  // 1000
    EXPECT_EQ(Raw(_detector->Get(true, false)), _enemyTower);
}

TEST_F(TargetDetectorTest, WithoutReadyUnitsTheTowerIsReturnedUntouchedOnlyWhenIncluded) {
    AddEnemy({1, 0, 0}, 0, /*ready=*/false);
    // Starting from 3 instead of 0 makes both an increment and a reset of the tower's load
    // visible.
    _enemyTower->workload = 3;

    EXPECT_EQ(Raw(_detector->Get(true, false)), _enemyTower);
    EXPECT_EQ(_enemyTower->workload, 3);
    EXPECT_EQ(Raw(_detector->Get(false, false)), nullptr);
    EXPECT_EQ(Raw(_detector->Get(false, true)), nullptr);
}

TEST_F(TargetDetectorTest, ThePlayerFlagSearchesTheOwnSide) {
    AddEnemy({1, 0, 0});
    Vesk::Unit& ally = AddUnit(*_playerTower, {9, 0, 0});

    EXPECT_EQ(Raw(_detector->Get(false, true)), &ally);
    // Even with the tower allowed, a unit that qualifies comes first, whatever the distances.
    EXPECT_EQ(Raw(_detector->Get(true, true)), &ally);
}

TEST_F(TargetDetectorTest, ASideWithoutTowerYieldsNothing) {
    Vesk::Unit& enemy = AddEnemy({1, 0, 0});
    // The first argument is the enemy's tower, the second the own one. The enemy unit still exists
    // and is listed by its tower, but the detector reaches units through the tower it was given,
    // so it finds none.
    _detector->SetTower({}, TargetOf(*_playerTower));

    EXPECT_EQ(Raw(_detector->Get(true, false)), nullptr);
    EXPECT_EQ(enemy.Workload(), 0);
    EXPECT_FALSE(_detector->FindNearest({}, 10, 3, true, false).has_value());
    EXPECT_FALSE(_detector->FindDistance({}, 10, true, false).has_value());
    EXPECT_EQ(Raw(_detector->FindByDirection(TargetOf(enemy), {1, 0, 0}, false)), nullptr);
    // A side with a tower but no units answers with an empty list, not none.
    const auto allies = _detector->FindDistance({}, 10, false, true);
    ASSERT_TRUE(allies.has_value());
    EXPECT_TRUE(allies->empty());
}

TEST_F(TargetDetectorTest, FindNearestOrdersByDistanceThenListAndAddsTheTowerLast) {
    _enemyTower->GetGameObject().GetTransform().SetPosition({0, 0, 8});
    Vesk::Unit& far = AddEnemy({0, 0, 4}, 0, /*ready=*/false);
    Vesk::Unit& tieFirst = AddEnemy({3, 0, 0});
    Vesk::Unit& tieSecond = AddEnemy({-3, 0, 0});
    AddEnemy({0, 0, 11});  // out of range

    // Three units fill the limit, so the tower is left out although it stands within the radius at
    // 8. With a limit of 4 there is a place for it.
    const auto three = _detector->FindNearest({}, 10, 3, true, false).value();
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(Raw(three[0]), &tieFirst);
    EXPECT_EQ(Raw(three[1]), &tieSecond);
    EXPECT_EQ(Raw(three[2]), &far);

    const auto withTower = _detector->FindNearest({}, 10, 4, true, false).value();
    ASSERT_EQ(withTower.size(), 4u);
    EXPECT_EQ(Raw(withTower[3]), _enemyTower);

    EXPECT_EQ(_detector->FindNearest({}, 10, 4, false, false).value().size(), 3u);
    // Unlike Get, this search leaves the load of the units it returns alone.
    EXPECT_EQ(tieFirst.Workload(), 0);
}

TEST_F(TargetDetectorTest, FindNearestWithTwoUnitsInRangeAddsTheNearTower) {
    _enemyTower->GetGameObject().GetTransform().SetPosition({0, 0, 5});
    // Listed as 2 then 1, the units come back sorted as 1 then 2. They leave one of three places
    // open for the tower at 5, inside the radius of 6.
    Vesk::Unit& a = AddEnemy({2, 0, 0});
    Vesk::Unit& b = AddEnemy({1, 0, 0});

    const auto found = _detector->FindNearest({}, 6, 3, true, false).value();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(Raw(found[0]), &b);
    EXPECT_EQ(Raw(found[1]), &a);
    EXPECT_EQ(Raw(found[2]), _enemyTower);
}

// A unit exactly at the radius is inside; a tower exactly at the radius is outside.
TEST_F(TargetDetectorTest, RadiusBoundaryDiffersForUnitsAndTowers) {
    _enemyTower->GetGameObject().GetTransform().SetPosition({0, 0, 4});
    Vesk::Unit& atEdge = AddEnemy({4, 0, 0});
    AddEnemy({4.01f, 0, 0});

    const auto nearest = _detector->FindNearest({}, 4, 5, true, false).value();
    ASSERT_EQ(nearest.size(), 1u);
    EXPECT_EQ(Raw(nearest[0]), &atEdge);

    const auto within = _detector->FindDistance({}, 4, true, false).value();
    ASSERT_EQ(within.size(), 1u);
    EXPECT_EQ(Raw(within[0]), &atEdge);

    // The slightly larger radius takes in the second unit, now exactly at the edge, and the tower,
    // since 4 is below 4.01.
    EXPECT_EQ(_detector->FindDistance({}, 4.01f, true, false).value().size(), 3u);
}

TEST_F(TargetDetectorTest, FindDistanceKeepsListOrderAndIgnoresReadiness) {
    _enemyTower->GetGameObject().GetTransform().SetPosition({0, 0, 1});
    Vesk::Unit& far = AddEnemy({3, 0, 0}, 0, /*ready=*/false);
    Vesk::Unit& near = AddEnemy({1, 0, 0});

    // The result is not sorted: the unit at 3 stays ahead of the one at 1 because it was added
    // first, and the tower follows the units whatever its distance.
    const auto found = _detector->FindDistance({}, 5, true, false).value();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(Raw(found[0]), &far);
    EXPECT_EQ(Raw(found[1]), &near);
    EXPECT_EQ(Raw(found[2]), _enemyTower);
}

TEST_F(TargetDetectorTest, FindByDirectionTakesTheFirstUnitInTheConeInListOrder) {
    Vesk::Unit& source = AddEnemy({0, 0, 0});
    AddEnemy({-5, 0, 0});                         // behind
    AddEnemy({5, 0, 5});                          // 45 degrees off
    Vesk::Unit& farInLine = AddEnemy({9, 0, 2});  // about 12.5 degrees off, listed first
    AddEnemy({2, 0, 0});                          // nearer, in line, listed later

    // The direction has length 3, so the result must not depend on its length. The source heads
    // the side's list itself and must not be returned as its own target.
    EXPECT_EQ(Raw(_detector->FindByDirection(TargetOf(source), {3, 0, 0}, false)), &farInLine);
    EXPECT_EQ(Raw(_detector->FindByDirection(TargetOf(source), {0, 0, -1}, false)), nullptr);
    // A zero direction matches nothing.
    EXPECT_EQ(Raw(_detector->FindByDirection(TargetOf(source), {}, false)), nullptr);
}

TEST_F(TargetDetectorTest, FindByDirectionNeedsAUnitAsSource) {
    AddEnemy({5, 0, 0});

    // A tower is an ITargetable too, but as a source it is turned down just like an empty
    // reference. The listed enemy ensures that the null does not merely come from a side without
    // units.
    EXPECT_EQ(Raw(_detector->FindByDirection(TargetOf(*_enemyTower), {1, 0, 0}, false)), nullptr);
    EXPECT_EQ(Raw(_detector->FindByDirection({}, {1, 0, 0}, false)), nullptr);
}

}  // namespace
}  // namespace TargetingTesting
