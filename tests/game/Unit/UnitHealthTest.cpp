/*
 * Checks how a unit's health falls, rises, ends and restarts, and how the damage handler turns
 * that health into a percentage and on-screen feedback. The first group drives a bare health
 * object and reads its events back through a recorder. The second builds handlers by hand for the
 * percentage cases, then sends hits through the damage slot of a spawned unit.
 */
#include "game/Unit/UnitHealth.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "UnitFixture.h"
#include "game/Unit/UnitDamageHandler.h"
#include "game/Unit/UnitProperties.h"

namespace {

using Vesk::UnitHealth;
using Vesk::UnitProperties;

// Its address is part of each listener key and is captured by the callbacks, so a recorder must
// stay in place while the health can still raise events.
struct HealthRecorder {
    std::vector<float> changes;
    std::vector<std::pair<float, float>> increases;
    int deaths = 0;

    void Listen(UnitHealth& health) {
        health.OnChangeHealth().AddListener(engine::ListenerKey(this, 1),
                                            [this](float damage) { changes.push_back(damage); });
        health.OnIncreaseHealth().AddListener(
            engine::ListenerKey(this, 2),
            [this](float value, float heal) { increases.emplace_back(value, heal); });
        health.Died().AddListener(engine::ListenerKey(this, 3), [this] { ++deaths; });
    }
};

class UnitHealthTest : public ::testing::Test {
protected:
    // The maximum must be set before Restart, which fills the current health from it.
    UnitHealthTest() {
        _properties.SetMaxHealth(100.0f);
        _health.Restart();
        _recorder.Listen(_health);
    }

    // Declared before the health, which is constructed from a reference to it.
    UnitProperties _properties{"Footman"};
    UnitHealth _health{_properties};
    HealthRecorder _recorder;
};

TEST_F(UnitHealthTest, TheKillingHitRaisesDiedOnceAndNoChange) {
    _health.Reduce(30.0f);
    EXPECT_FLOAT_EQ(_health.CurrentHealth(), 70.0f);
    // 70 - 80 leaves -10. This hit raises Died in place of a change, and the 5 that follows is
    // dropped, so the health stays at -10.
    _health.Reduce(80.0f);
    _health.Reduce(5.0f);

    EXPECT_EQ(_recorder.changes, std::vector<float>{30.0f});
    EXPECT_EQ(_recorder.deaths, 1);
    EXPECT_TRUE(_health.IsDie());
    // No lower bound, and nothing after death.
    EXPECT_FLOAT_EQ(_health.CurrentHealth(), -10.0f);
}

TEST_F(UnitHealthTest, RestartRevivesAtTheCurrentMaximum) {
    _health.Reduce(100.0f);
    // Restart reads the maximum when it is called, so the new 150 counts for both the current and
    // the initial health.
    _properties.SetMaxHealth(150.0f);
    _health.Restart();

    EXPECT_FALSE(_health.IsDie());
    EXPECT_FLOAT_EQ(_health.CurrentHealth(), 150.0f);
    EXPECT_FLOAT_EQ(_health.InitialHealth(), 150.0f);
}

TEST_F(UnitHealthTest, IncreaseCapsAtMaximumAndIgnoresExactlyFullHealth) {
    _health.Increase(5.0f);
    EXPECT_TRUE(_recorder.increases.empty());

    _health.Reduce(1.0f);
    _health.Increase(5.0f);
    EXPECT_FLOAT_EQ(_health.CurrentHealth(), 100.0f);
    ASSERT_EQ(_recorder.increases.size(), 1u);
    // Health went from 99 to 100, yet the event carries the 5 asked for and not the 1 gained.
    EXPECT_EQ(_recorder.increases[0], std::make_pair(5.0f, 5.0f));
}

class UnitDamageHandlerTest : public UnitTesting::UnitFixture {};

TEST_F(UnitDamageHandlerTest, HealthPercentageIsClampedIntoZeroToOne) {
    struct Case {
        float initial;
        float current;
        float expected;
    };
    // A current of -20 is reached by reducing 100 by 120 and must read as 0. A maximum of 0 must
    // also give 0, not the result of a division by zero.
    for (const Case& c :
         {Case{100, 50, 0.5f}, Case{100, -20, 0.0f}, Case{0, 0, 0.0f}, Case{100, 100, 1.0f}}) {
        UnitProperties properties("Footman");
        properties.SetMaxHealth(c.initial);
        UnitHealth health(properties);
        health.Reduce(c.initial - c.current);
        engine::GameObject& owner = _runtime.Scenes().GetActiveScene()->CreateObject("Owner");
        Vesk::UnitDamageHandler handler(engine::Ref<UnitProperties>(&properties, owner.Handle()),
                                        owner.TransformRef(),
                                        engine::Ref<Vesk::IHealth>(&health, owner.Handle()));
        EXPECT_FLOAT_EQ(handler.HealthPercentage(), c.expected) << c.current << " of " << c.initial;
    }
}

TEST_F(UnitDamageHandlerTest, HitsShowANumberWhileAliveAndNothingAtZeroPercent) {
    Vesk::Unit& unit = SpawnReady();
    const std::shared_ptr<Vesk::IDamagable> slot = unit.Damagable();
    EXPECT_FLOAT_EQ(slot->OffsetDistance(), 0.5f);

    slot->TakeDamage(40.0f, std::nullopt, std::nullopt);
    // This hit lands at 60 percent, so its number is shown although it kills. The next one finds 0
    // percent and shows nothing.
    slot->TakeDamage(60.0f, std::nullopt, std::nullopt);
    slot->TakeDamage(10.0f, std::nullopt, std::nullopt);

    EXPECT_EQ(_reports->damageNumbers, (std::vector<float>{40.0f, 60.0f}));
    // Only the non-lethal hit flashes the model.
    EXPECT_EQ(_reports->blinks, 1);
    EXPECT_TRUE(unit.Health()->IsDie());
}

}  // namespace
