/*
 * Checks when a requested haptic reaches the recording backend: a cooldown spaces the requests,
 * and the vibration setting can refuse them. The tests go through one accessor that fetches the
 * singleton and injects the settings on first use. One frame must then pass before the first
 * haptic can play.
 */
#include "game/HapticManager/HapticManager.h"

#include <gtest/gtest.h>

#include "SoundFixture.h"

namespace sound_testing {
namespace {

using engine::HapticPreset;
using Vesk::HapticManager;

class HapticManagerTest : public SoundFixture {
protected:
    // Injects on the first call only. Settings that should apply at injection must be written
    // before it.
    HapticManager& Haptic() {
        HapticManager* manager = HapticManager::Instance(Runtime());
        if (!hapticInjected) {
            manager->Inject(Settings());
            hapticInjected = true;
        }
        return *manager;
    }
    std::size_t Played() { return HapticRecorder().Played().size(); }

    bool hapticInjected = false;
};

TEST_F(HapticManagerTest, TwoHapticsWithinTheCooldownPlayOnce) {
    Haptic();
    app.Step(1);
    Haptic().PlayLightHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Played(), 1u);
    // 0.1 s later: refused; 0.25 s after the first: plays.
    app.Step(3);
    Haptic().PlayLightHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Played(), 1u);
    // 3 + 5 = 8 frames now lie between the next request and the haptic that played.
    app.Step(5);
    Haptic().PlayLightHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Played(), 2u);
    EXPECT_EQ(HapticRecorder().Played().back(), HapticPreset::LightImpact);
}

TEST_F(HapticManagerTest, TheFirstHapticWaitsForOneFrameToLowerTheCooldown) {
    EXPECT_EQ(Haptic().GetGameObject().Name(), "[SINGLETON]HapticManager");
    Haptic().PlayLightHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Played(), 0u);
    app.Step(1);
    Haptic().PlayLightHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Played(), 1u);
}

TEST_F(HapticManagerTest, TheCooldownRunsOnWhileTheGameIsPaused) {
    Haptic();
    app.GetTime().SetTimeScale(0.0f);
    // With the scale at 0 game time stands still, so neither the lowering in the first frame nor
    // the eight-frame wait may depend on it.
    app.Step(1);
    Haptic().PlayLightHaptic(HapticPreset::LightImpact);
    app.Step(8);
    Haptic().PlayLightHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Played(), 2u);
}

TEST_F(HapticManagerTest, TheVibrationSettingSwitchesTheFacility) {
    Settings().SetParam(Vesk::GameSettings::kOnVibration, false);
    EXPECT_FALSE(Haptic().IsVibration());
    EXPECT_FALSE(Runtime().Local<engine::Haptics>().Enabled());
    app.Step(1);
    Haptic().PlayLightHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Played(), 0u);

    // The settings panel plays the haptic first, then switches: turning it off still vibrates
    // once, turning it on does not.
    app.Step(8);
    Haptic().PlayLightHaptic(HapticPreset::LightImpact);
    Haptic().SetIsVibration(true);
    EXPECT_EQ(Played(), 0u);
    // Past the cooldown whichever earlier call last started it, so the setting alone decides.
    app.Step(8);
    Haptic().PlayLightHaptic(HapticPreset::LightImpact);
    Haptic().SetIsVibration(false);
    EXPECT_EQ(Played(), 1u);
    EXPECT_FALSE(Runtime().Local<engine::Haptics>().Enabled());
}

}  // namespace
}  // namespace sound_testing
