/*
 * Follows pooled particle effects from request to return. A one-shot effect goes back to its pool
 * when its particle system stops, while a looping one keeps playing until its object is switched
 * off. Comparing the addresses of instances shows whether the pool reused an object or made a new
 * one.
 */
#include "game/Vfx/ParticleController.h"

#include <gtest/gtest.h>

#include "EffectTemplates.h"
#include "game/Pool/PoolManager.h"

namespace {

using EffectTesting::EffectFixture;
using Vesk::ParticleController;
using Vesk::PoolManager;

using ParticleControllerTest = EffectFixture;

TEST_F(ParticleControllerTest, OneShotEffectPlaysOnceAndReturnsToItsPoolWhenItStops) {
    // One second splits into 0.5 s of emission and 0.5 s of particle life.
    auto templ = MakeEffect("Fx/Explosion", 1.0f);
    ParticleController& effect = PoolManager::GetPool(Controller(*templ), engine::Vec3{1, 2, 3});
    auto* system = effect.GetComponent<engine::ParticleSystem>();
    _app.Step();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->StopAction(), engine::ParticleStopAction::Callback);

    // Runs past the one-second life, leaving time for the stop callback to switch the object off.
    _app.RunFor(1.25);
    EXPECT_FALSE(effect.GetGameObject().ActiveSelf());
    // Pooled: the next request hands out the same instance, playing again.
    ParticleController& again = PoolManager::GetPool(Controller(*templ), engine::Vec3{});
    EXPECT_EQ(&again, &effect);
    _app.Step();
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleControllerTest, LoopingEffectPlaysUntilItsObjectIsSwitchedOff) {
    auto templ = MakeEffect("Fx/Aura", 1.0f, true);
    ParticleController& effect = PoolManager::GetPool(Controller(*templ), engine::Vec3{});
    // Five times the length at which the one-shot effect would have ended.
    _app.RunFor(5.0);
    EXPECT_TRUE(effect.GetGameObject().ActiveSelf());
    EXPECT_TRUE(effect.GetComponent<engine::ParticleSystem>()->IsPlaying());

    // Switched off from outside, it is not pooled: a new request makes a second instance.
    effect.GetGameObject().SetActive(false);
    _app.Step();
    EXPECT_NE(&PoolManager::GetPool(Controller(*templ), engine::Vec3{}), &effect);
}

}  // namespace
