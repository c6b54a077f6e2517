/*
 * Checks a lightning chain that jumps from enemy to enemy. Attack fixes the list of targets and
 * aims the bolt at the first; each strike lands after a delay, and the bolt then moves on to the
 * next living enemy. Stepping frame by frame shows when damage is dealt and where the bolt points.
 */
#include "game/Visual/LightningMain.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/LineBolt.h"
#include "engine/render/LineRenderer.h"
#include "game/Pool/PoolManager.h"
#include "game/Unit/UnitFixture.h"

namespace {

using engine::Ref;
using engine::Vec3;
using Vesk::LightningMain;
using Vesk::PoolManager;
using Vesk::Unit;

class LightningMainTest : public UnitTesting::UnitFixture {
protected:
    LightningMain& Lightning(int maxTargets) {
        _lightningTemplate = _runtime.CreateTemplate("Fx/Lightning");
        _lightningTemplate->AddComponent<engine::LineRenderer>();
        auto& bolt = _lightningTemplate->AddComponent<engine::LineBolt>();
        // Strikes are 0.25 s apart, and the last argument is an empty reference, so the chain runs
        // without an effect template.
        _lightningTemplate->AddComponent<LightningMain>(
            0.25f, maxTargets, Ref<engine::LineBolt>(&bolt), Ref<Vesk::ParticleController>());
        return PoolManager::GetPool(*_lightningTemplate->GetComponent<LightningMain>(), Vec3{});
    }

    // Kept in the fixture so that the template outlives the helper that builds it. A second call
    // of the helper replaces it.
    std::unique_ptr<engine::GameObject> _lightningTemplate;
};

TEST_F(LightningMainTest, StrikesLivingEnemiesInTurnAndStopsAfterOneMoreThanItsCap) {
    Unit& player = Spawn();
    std::vector<Unit*> enemies = {&Spawn(), &Spawn(), &Spawn(), &Spawn()};
    // Far more than the 100 health of a new unit, so this enemy is dead before the chain starts.
    enemies[1]->Health()->Reduce(1000.0f);
    LightningMain& lightning = Lightning(1);
    lightning.Attack(player, {Ref<Unit>(*enemies[0]), Ref<Unit>(*enemies[1]),
                              Ref<Unit>(*enemies[2]), Ref<Unit>(*enemies[3])});
    auto* bolt = lightning.GetComponent<engine::LineBolt>();
    EXPECT_EQ(bolt->StartObject(), &player.GetGameObject());
    EXPECT_EQ(bolt->EndObject(), &enemies[0]->GetGameObject());

    _app.Step();
    // The first step covers half of the 0.25 s delay; the second completes it and the strike
    // lands.
    EXPECT_FLOAT_EQ(enemies[0]->Health()->CurrentHealth(), 100.0f);
    _app.Step();
    EXPECT_LE(enemies[0]->Health()->CurrentHealth(), 0.0f);
    // The dead one is passed over.
    EXPECT_EQ(bolt->EndObject(), &enemies[2]->GetGameObject());
    _app.Step(2);
    EXPECT_LE(enemies[2]->Health()->CurrentHealth(), 0.0f);
    // With a cap of 1 the chain ends after two strikes, on enemies 0 and 2.
    EXPECT_FALSE(lightning.GetGameObject().ActiveSelf());

    _app.RunFor(1.0);
    // The fourth enemy is alive and was in the list, so only the cap can have spared it.
    EXPECT_FLOAT_EQ(enemies[3]->Health()->CurrentHealth(), 100.0f);
}

TEST_F(LightningMainTest, SwitchingItOffStopsTheChain) {
    Unit& player = Spawn();
    Unit& enemy = Spawn();
    LightningMain& lightning = Lightning(3);
    lightning.Attack(player, {Ref<Unit>(enemy)});
    _app.Step();
    // Switched off halfway through the first delay, before any damage was dealt.
    lightning.GetGameObject().SetActive(false);
    _app.RunFor(1.0);
    EXPECT_FLOAT_EQ(enemy.Health()->CurrentHealth(), 100.0f);
}

}  // namespace
