/*
 * Runs the two recovery buffs on a spawned unit and checks how much they heal, when healing stops
 * and when they end. The healing tests lower the unit's health first, pass counted seconds through
 * Seconds and read the health back. Healing and running out are separate: a buff with nothing left
 * to heal keeps counting down.
 */
#include "game/Buff/RecoveryBuff.h"

#include <gtest/gtest.h>

#include "game/Buff/RecoveryTowerBuff.h"
#include "game/Unit/UnitFixture.h"
#include "game/Unit/UnitProperties.h"
#include "game/Vfx/ParticleController.h"

namespace {

using Vesk::EBuff;

constexpr float kFrame = 1.0f / 8.0f;

class RecoveryBuffTest : public UnitTesting::UnitFixture {
protected:
    // Ticks the buff through `seconds` counted seconds (nine 1/8 s frames each).
    static void Seconds(Vesk::IBuff& buff, int seconds) {
        for (int frame = 0; frame < seconds * 9; ++frame) {
            buff.Update(kFrame);
        }
    }
};

TEST_F(RecoveryBuffTest, HealsAShareOfTheInitialHealthEachSecondUpToThatMaximum) {
    Vesk::Unit& unit = Spawn();
    Vesk::IHealth& health = *unit.Health();
    health.Reduce(25.0f);
    auto templ = _runtime.CreateTemplate("Fx/Heal");
    templ->AddComponent<engine::ParticleSystem>();
    auto& vfx = templ->AddComponent<Vesk::ParticleController>();
    Vesk::RecoveryBuff recovery(EBuff::Recovery, unit.Health(), 5, 10.0f,
                                engine::Ref<Vesk::ParticleController>(&vfx),
                                unit.Container().TransformUnit);

    engine::Scene& scene = *_runtime.Scenes().GetActiveScene();
    // Counted just before the first tick, so the later increase comes from the effects; a new root
    // lands at this index.
    const std::size_t rootsBefore = scene.RootCount();
    Seconds(recovery, 1);
    // 100 - 25 = 75, plus 10 percent of the initial 100.
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 85.0f);
    // Each heal shows one effect from the pool at the unit.
    ASSERT_EQ(scene.RootCount(), rootsBefore + 1);
    EXPECT_EQ(scene.Root(rootsBefore).Name(), "Fx/Heal");

    // The health stops at its maximum; at the maximum nothing is healed and no effect shows,
    // but the seconds still run out.
    Seconds(recovery, 2);
    // 85 + 10 = 95, and the next 10 is cut to 5. Both seconds healed something, so both showed an
    // effect.
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 100.0f);
    EXPECT_EQ(scene.RootCount(), rootsBefore + 3);
    Seconds(recovery, 1);
    EXPECT_EQ(scene.RootCount(), rootsBefore + 3);
    EXPECT_TRUE(recovery.Condition());
    Seconds(recovery, 1);
    EXPECT_FALSE(recovery.Condition());
}

TEST_F(RecoveryBuffTest, KeepsTheMaximumItWasMadeWith) {
    Vesk::Unit& unit = Spawn();
    Vesk::IHealth& health = *unit.Health();
    health.Reduce(50.0f);
    Vesk::RecoveryTowerBuff recovery(EBuff::Recovery, unit.Health(), 10, 30.0f, {}, {});
    // The new maximum is set before Restart, which then refills to 1000; taking 950 leaves 50
    // again.
    unit.Properties()->SetMaxHealth(1000.0f);
    health.Restart();
    health.Reduce(950.0f);

    // 50 + 30 + 30 passes the 100 it was made with; later seconds heal nothing.
    Seconds(recovery, 2);
    // At 80 the buff is still below 100 and heals the full 30, so the old maximum decides whether
    // to heal but does not cap the result.
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 110.0f);
    Seconds(recovery, 2);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 110.0f);
}

TEST_F(RecoveryBuffTest, EndsWhenItsBearerHasDiedOrIsGone) {
    Vesk::Unit& unit = Spawn();
    Vesk::RecoveryBuff recovery(EBuff::Recovery, unit.Health(), 5, 10.0f, {}, {});
    Vesk::RecoveryTowerBuff towerRecovery(EBuff::Recovery, unit.Health(), 5, 10.0f, {}, {});
    EXPECT_TRUE(recovery.Condition());
    unit.Health()->Reduce(1000.0f);
    EXPECT_FALSE(recovery.Condition());
    EXPECT_FALSE(towerRecovery.Condition());

    Vesk::RecoveryBuff orphan(EBuff::Recovery, engine::Ref<Vesk::IHealth>(), 5, 10.0f, {}, {});
    EXPECT_FALSE(orphan.Condition());
    // Nine frames reach the point where a heal would be due, and the tick has to get through it
    // with an empty health reference.
    Seconds(orphan, 1);
}

}  // namespace
