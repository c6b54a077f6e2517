/*
 * Follows particle effects through time and checks when they emit, end and report their end.
 * Effect() makes a system that counts its onStopped calls in stops; the tests then advance the app
 * past or just short of a known moment. A one-shot effect ends when both its duration is over and
 * its last particle has died, so the later of the two sets the moment.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace {

using engine::ParticleStopAction;
using engine::ParticleSystem;

class ParticleSystemTest : public render_testing::RenderFixture {
protected:
    // An effect that reports its end, like a pooled hit effect; it plays as it is added.
    ParticleSystem& Effect(float duration = 1.0f, float lifetime = 0.5f, bool loop = false) {
        // The system is already playing when the setters run, but no step has passed yet, so they
        // still govern the whole run.
        auto& system = Create("Hit").AddComponent<ParticleSystem>();
        system.SetDuration(duration);
        system.SetStartLifetime(lifetime);
        system.SetLoop(loop);
        system.SetStopAction(ParticleStopAction::Callback);
        // Each system has its own onStopped, so the same key can serve several effects. They all
        // add to the one counter.
        system.onStopped.AddListener(engine::ListenerKey(this, 1), [this] { ++stops; });
        return system;
    }

    int stops = 0;
};

TEST_F(ParticleSystemTest, OneShotStopsAfterItsDuration) {
    ParticleSystem& system = Effect();
    app.RunFor(0.9);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(stops, 0);

    // This brings the total to 1.05 seconds, just past the duration of 1. The burst's particles
    // died at 0.5, so they do not delay the end.
    app.RunFor(0.15);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(stops, 1);
    app.RunFor(2.0);
    EXPECT_EQ(stops, 1) << "reported once";
}

TEST_F(ParticleSystemTest, LastParticlesOutliveTheDuration) {
    // Particles born at 0 live until 2.0, so at 1.5 the system no longer emits but still plays,
    // and at 2.1 it has ended.
    ParticleSystem& system = Effect(1.0f, 2.0f);
    app.RunFor(1.5);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(stops, 0);
    app.RunFor(0.6);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, LoopingNeverStopsByItself) {
    ParticleSystem& system = Effect(1.0f, 0.5f, true);
    app.RunFor(5.0);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(stops, 0);

    system.Stop();
    // A burst comes with each loop of 1 second. Those of the fourth second died at 4.5, so the
    // ones alive now are from the loop that began at 5.0 and need another 0.5 seconds.
    EXPECT_EQ(stops, 0) << "particles of the last burst are still alive";
    app.RunFor(0.6);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, StopAndClearEndsAtOnce) {
    ParticleSystem& system = Effect(1.0f, 0.5f, true);
    app.Step();
    system.Stop(engine::ParticleStopBehaviour::StopEmittingAndClear);
    // The report comes from within Stop() itself, as no step runs in between.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, DisablingClearsWithoutReportingAndEnablingReplays) {
    ParticleSystem& system = Effect();
    app.RunFor(0.5);
    system.GetGameObject().SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
    app.RunFor(2.0);
    EXPECT_EQ(stops, 0);

    system.GetGameObject().SetActive(true);
    EXPECT_TRUE(system.IsPlaying()) << "plays on enable";
    EXPECT_DOUBLE_EQ(system.ElapsedTime(), 0.0);
    // The clock restarted at zero, so the full duration of 1 second has to pass again, regardless
    // of the 0.5 seconds played earlier.
    app.RunFor(1.1);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheObject) {
    ParticleSystem& disabling = Effect();
    disabling.SetStopAction(ParticleStopAction::Disable);
    // A Ref can still be asked whether its object is alive after the object is destroyed; a plain
    // reference would dangle by then.
    engine::Ref<ParticleSystem> destroying = &Effect();
    destroying->SetStopAction(ParticleStopAction::Destroy);
    app.RunFor(1.1);
    EXPECT_FALSE(disabling.GetGameObject().ActiveSelf());
    EXPECT_FALSE(destroying.IsAlive());
    EXPECT_EQ(stops, 0) << "only the callback action raises onStopped";
}

TEST_F(ParticleSystemTest, ClockIsScaledUnlessToldOtherwise) {
    ParticleSystem& scaled = Effect();
    ParticleSystem& unscaled = Effect();
    unscaled.SetUseUnscaledTime(true);
    // With a scale of 0 game time stands still while RunFor still advances unscaled time, so only
    // the second effect gets past its 1 second.
    app.GetTime().SetTimeScale(0.0f);
    app.RunFor(1.5);
    EXPECT_TRUE(scaled.IsPlaying()) << "paused with the game";
    EXPECT_FALSE(unscaled.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticleCountFollowsBurstsAndLifetimes) {
    ParticleSystem& system = Effect(1.0f, 1.5f, true);
    system.SetBurstCount(10);
    // Bursts of 10 come at 0 and 1 second and live for 1.5. The checks fall at 0.5 with one burst
    // alive, at 1.2 with two, and at 1.7, after the first died at 1.5 and before the next is due
    // at 2.0.
    app.RunFor(0.5);
    EXPECT_EQ(system.ParticleCount(), 10);
    app.RunFor(0.7);
    EXPECT_EQ(system.ParticleCount(), 20) << "the second burst overlaps the first";
    app.RunFor(0.5);
    EXPECT_EQ(system.ParticleCount(), 10) << "the first burst has died";
}

}  // namespace
