// A tower's health on its own: hits, the killing blow, heals up to the maximum, and no heal
// once it has fallen.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/Tower/TowerHealth.h"
#include "game/Unit/UnitProperties.h"

namespace {

// Each test starts from a tower at 100 health with three recorders attached: changes keeps the
// damage of hits that did not kill, increases keeps pairs of new health and heal, deaths counts
// falls.
class TowerHealthTest : public ::testing::Test {
protected:
    TowerHealthTest() {
        // The maximum has to be set before Restart, because Restart is what copies it into the
        // health.
        properties.SetMaxHealth(100.0f);
        health.Restart();
        health.OnChangeHealth().AddListener(engine::ListenerKey(this, 1),
                                            [this](float damage) { changes.push_back(damage); });
        health.OnIncreaseHealth().AddListener(
            engine::ListenerKey(this, 2),
            [this](float current, float heal) { increases.emplace_back(current, heal); });
        health.Died().AddListener(engine::ListenerKey(this, 3), [this] { ++deaths; });
    }

    // Declared before health, which is constructed from it; members are built in declaration
    // order.
    Vesk::UnitProperties properties{"Tower"};
    Vesk::TowerHealth health{properties};
    std::vector<float> changes;
    std::vector<std::pair<float, float>> increases;
    int deaths = 0;
};

TEST_F(TowerHealthTest, NonLethalHitLowersAndReportsTheDamage) {
    health.Reduce(30.0f);

    EXPECT_FLOAT_EQ(health.CurrentHealth(), 70.0f);
    EXPECT_EQ(changes, std::vector<float>{30.0f});
    EXPECT_FALSE(health.IsDie());
}

// 100 - 30 = 70, then 70 - 80 = -10. The killing blow raises Died instead of a change, and the
// third hit is ignored, so health stays at -10 and is not clamped to zero.
TEST_F(TowerHealthTest, KillingBlowRaisesDiedOnceAndNoChange) {
    health.Reduce(30.0f);
    health.Reduce(80.0f);
    health.Reduce(10.0f);

    EXPECT_TRUE(health.IsDie());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(changes, std::vector<float>{30.0f});
    EXPECT_FLOAT_EQ(health.CurrentHealth(), -10.0f);
}

TEST_F(TowerHealthTest, ExactlyZeroIsAFall) {
    health.Reduce(100.0f);

    EXPECT_TRUE(health.IsDie());
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(changes.empty());
}

// 90 + 50 is cut to 100, yet the listener still gets the full 50 asked for, not the 10 that was
// gained.
TEST_F(TowerHealthTest, HealIsCappedAtTheMaximumAndReportsNewHealthAndHeal) {
    health.Reduce(10.0f);
    health.Increase(50.0f);

    EXPECT_FLOAT_EQ(health.CurrentHealth(), 100.0f);
    ASSERT_EQ(increases.size(), 1u);
    EXPECT_FLOAT_EQ(increases[0].first, 100.0f);
    EXPECT_FLOAT_EQ(increases[0].second, 50.0f);
}

TEST_F(TowerHealthTest, FallenTowerIsNotHealedUntilRestart) {
    health.Reduce(120.0f);
    health.Increase(50.0f);

    EXPECT_FLOAT_EQ(health.CurrentHealth(), -20.0f);
    EXPECT_TRUE(health.IsDie());
    EXPECT_TRUE(increases.empty());

    // Restart revives the tower with the new maximum and arms Died again, so the 200 hit on 150
    // health counts as a second death.
    properties.SetMaxHealth(150.0f);
    health.Restart();
    EXPECT_FALSE(health.IsDie());
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 150.0f);
    EXPECT_FLOAT_EQ(health.InitialHealth(), 150.0f);
    health.Reduce(200.0f);
    EXPECT_EQ(deaths, 2);
}

// The heal is capped by the 100 taken at the last Restart, not by the 200 now in the properties.
TEST_F(TowerHealthTest, MaximumChangeReachesTheHealthOnlyAtRestart) {
    properties.SetMaxHealth(200.0f);
    health.Reduce(10.0f);
    health.Increase(500.0f);

    EXPECT_FLOAT_EQ(health.CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(health.InitialHealth(), 100.0f);
}

}  // namespace
