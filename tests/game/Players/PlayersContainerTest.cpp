// The sides container: kill gold paid by a pooled coin 1.4 s after a death (while the player's
// tower stands), the coin's hops, tower falls reported to the level, and the field cleared when
// the round ends.

#include "SidesFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using SidesTesting::SidesFixture;
using TowerTesting::kFrame;

// Frames until a coin started between frames has landed, and one fewer.
const int kLandingFrames = static_cast<int>(std::ceil(Vesk::GoldItem::kFlightSeconds / kFrame));
// Time given to a new unit before it is killed: half a second and one frame on top, 0.625 s in
// all.
constexpr double kSpawnAnimation = 0.5 + kFrame;

// Sets up both sides and adds short ways to spawn one unit and kill it. A kill starts a coin, and
// the gold reaches _gold only when that coin lands, so the tests step kLandingFrames: 1.4 s at
// 0.125 s a frame is 11.2, rounded up to 12.
class PlayersContainerTest : public SidesFixture {
protected:
    PlayersContainerTest() { MakeSides(); }

    Vesk::Unit& PlayerUnit() {
        _player.tower->CreateUnit(UnitTemplate(), _player.spawnPositions[0], Stats());
        // A new unit is appended, so the last one in the list is the one just made, even if others
        // are on the field.
        return *_player.tower->Units().All().back();
    }
    Vesk::Unit& EnemyUnit() {
        SpawnEnemies(1);
        return *_enemy.tower->Units().All().back();
    }
    static void Kill(Vesk::Unit& unit) {
        unit.Damagable()->TakeDamage(1.0e9f, std::nullopt, std::nullopt);
    }
    // The coin in flight, if any.
    [[nodiscard]] Vesk::GoldItem* ActiveCoin() const {
        return _runtime.Scenes().FindObjectOfType<Vesk::GoldItem>();
    }
};

// The gold expected is the unit's worth times the ratio, rounded to a whole number.
struct RewardCase {
    std::string name;
    bool playerUnit;
    float ratio;
    std::int32_t gold;
};

void PrintTo(const RewardCase& value, std::ostream* os) {
    *os << value.name;
}

class PlayersContainerRewardTest : public PlayersContainerTest,
                                   public ::testing::WithParamInterface<RewardCase> {};

TEST_P(PlayersContainerRewardTest, ACoinPaysTheRoundedRewardWhenItLands) {
    const RewardCase& reward = GetParam();
    Vesk::Unit& unit = reward.playerUnit ? PlayerUnit() : EnemyUnit();
    _app.RunFor(kSpawnAnimation);
    // The ratio is set on a living unit, so the payment must use the value in force after the
    // spawn.
    _container->SetRatio(reward.ratio);

    Kill(unit);
    Step(kLandingFrames - 1);
    EXPECT_TRUE(_gold.empty());
    Step();

    // For a player unit 2 * 1.25 = 2.5 pays 2 and 2 * 1.75 = 3.5 pays 4. For an enemy 4 * 0.875 =
    // 3.5 pays 4 and 4 * 0.625 = 2.5 pays 2. Plain rounding up of halves would pay 3 in the cases
    // that end in 2.5.
    EXPECT_EQ(_gold, (std::vector<std::int32_t>{reward.gold}));
}

// A player unit is worth 2, the fixture's enemy its Reward 4; halves go to the even neighbour.
INSTANTIATE_TEST_SUITE_P(Rewards, PlayersContainerRewardTest,
                         ::testing::Values(RewardCase{"PlayerUnit", true, 1.0f, 2},
                                           RewardCase{"PlayerUnitHalfDown", true, 1.25f, 2},
                                           RewardCase{"PlayerUnitHalfUp", true, 1.75f, 4},
                                           RewardCase{"EnemyUnit", false, 1.0f, 4},
                                           RewardCase{"EnemyUnitThreeAndAHalf", false, 0.875f, 4},
                                           RewardCase{"EnemyUnitTwoAndAHalf", false, 0.625f, 2}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) {
                             return info.param.name;
                         });

TEST_F(PlayersContainerTest, TheCoinHopsOutShrinksAndGoesBackToThePool) {
    Vesk::Unit& unit = EnemyUnit();
    _app.RunFor(kSpawnAnimation);
    // Copied before the kill, as the comparisons below go on long after the unit has died.
    const engine::Vec3 deathPoint = unit.GetTransform().Position();
    Kill(unit);

    ASSERT_NE(ActiveCoin(), nullptr);
    Vesk::GoldItem& coin = *ActiveCoin();
    const engine::Transform& transform = coin.GetTransform();
    EXPECT_EQ(transform.Position(), deathPoint);

    Step(2);
    // A quarter of a second in, the coin is in the middle of its first hop and well above the
    // ground.
    EXPECT_GT(transform.Position().y, deathPoint.y + 0.5f);
    Step(2);
    // The first hop lands on the death point's level, twice the direction's ground part away.
    const engine::Vec3 firstLanding = transform.Position() - deathPoint;
    EXPECT_NEAR(firstLanding.y, 0.0f, 1e-4f);
    EXPECT_TRUE(coin.GetGameObject().ActiveSelf());

    // With the 4 frames already stepped this makes 11, one short of the landing, so the coin is
    // still active and can be measured.
    Step(kLandingFrames - 5);
    // The last hop ends 3.8 along the direction.
    const engine::Vec3 lastLanding = transform.Position() - deathPoint;
    EXPECT_NEAR(lastLanding.Magnitude(), 3.8f, 1e-3f);
    // Dividing each landing by its distance leaves the same direction component, which shows that
    // the hops keep one heading.
    EXPECT_NEAR(lastLanding.x / 3.8f, firstLanding.x / 2.0f, 1e-3f);
    EXPECT_NEAR(lastLanding.z / 3.8f, firstLanding.z / 2.0f, 1e-3f);
    EXPECT_LT(transform.LocalScale().x, 0.5f);
    Step();
    EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
    EXPECT_EQ(_gold.size(), 1u);

    Vesk::Unit& next = EnemyUnit();
    _app.RunFor(kSpawnAnimation);
    Kill(next);
    // The second death gets the very same object back, so the coin was reused and not created
    // again.
    EXPECT_EQ(ActiveCoin(), &coin);
    // The first flight left the coin shrunk to less than half. The scale must be restored on
    // reuse, or later coins would start small.
    EXPECT_EQ(coin.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(PlayersContainerTest, NoCoinOnceThePlayerTowerHasFallenButAFlyingOnePays) {
    Vesk::Unit& first = EnemyUnit();
    Vesk::Unit& second = EnemyUnit();
    _app.RunFor(kSpawnAnimation);

    Kill(first);
    // The fall comes between the two deaths: the first coin is already in the air, and the second
    // death finds no standing tower.
    Hit(*_player.tower, 1.0e9f);
    Kill(second);
    Step(kLandingFrames + 8);

    // One payment of 4 is the first coin's; a coin for the second death would have added another 4
    // within the frames stepped.
    EXPECT_EQ(_gold, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(_losses, 1);
    EXPECT_EQ(_wins, 0);
}

TEST_F(PlayersContainerTest, TheEnemyTowerFallWinsOnce) {
    Hit(*_enemy.tower, 1.0e9f);
    // The second hit strikes a tower that has already fallen and must not report another win.
    Hit(*_enemy.tower, 1.0e9f);
    EXPECT_EQ(_wins, 1);
    EXPECT_EQ(_losses, 0);
}

TEST_F(PlayersContainerTest, RoundEndedClearsTheFieldWithoutCoinsAndResetsTheRatio) {
    PlayerUnit();
    EnemyUnit();
    EnemyUnit();
    _app.RunFor(kSpawnAnimation);
    // Any value other than 1 would do; it makes the reset at the end of the round visible.
    _container->SetRatio(2.0f);

    _bus->DispatchEvent(Vesk::GameEvent::RoundEnded, true);
    // 20 frames, 2.5 s, so a coin started by the clearing would have landed and paid by now.
    Step(kLandingFrames + 8);

    EXPECT_TRUE(_player.tower->Units().empty());
    EXPECT_TRUE(_enemy.tower->Units().empty());
    // The units leave without a death event. Kill gold follows deaths, so clearing the field pays
    // nothing.
    EXPECT_TRUE(_playerEvents.unitDied.empty());
    EXPECT_TRUE(_enemyEvents.unitDied.empty());
    EXPECT_TRUE(_gold.empty());
    EXPECT_EQ(ActiveCoin(), nullptr);
    EXPECT_FLOAT_EQ(_container->RatioReward(), 1.0f);
    EXPECT_EQ(_feedback, (std::vector<bool>{false, true}));
}

TEST_F(PlayersContainerTest, TowersTakeUnitsOnlyBetweenActivateAndDeactivate) {
    // Closes the towers first, so that the refused spawn below does not depend on the state the
    // fixture leaves them in.
    _container->Deactivate();
    _playerSide->SpawnUnit(*_config, 2);
    EXPECT_TRUE(_player.tower->Units().empty());

    StartBattle();
    EXPECT_TRUE(_player.tower->IsCanRegisterUnits());
    EXPECT_TRUE(_enemy.tower->IsCanRegisterUnits());
    _playerSide->SpawnUnit(*_config, 2);
    _app.RunFor(3.0);
    // Two and not four: the request made while the towers were closed was dropped, not held back
    // until they opened.
    EXPECT_EQ(_player.tower->Units().size(), 2u);

    _container->Deactivate();
    EXPECT_FALSE(_player.tower->IsCanRegisterUnits());
    EXPECT_FALSE(_enemy.tower->IsCanRegisterUnits());
}

}  // namespace
