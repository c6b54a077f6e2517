/*
 * Plays the light haptic preset and reads back what was recorded, so no device has to move. A
 * preset goes from PlayLight through the enabled switch to Recorder()->Played(), which keeps the
 * calls in order. The switch and the recorder belong to one Haptics, and a successful
 * UseSdlBackend leaves Recorder() null.
 */
#include "engine/audio/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::HapticPreset;
using engine::Haptics;

TEST(HapticsTest, LightPresetIsRecordedOnlyWhileEnabled) {
    engine::HeadlessApp app;
    Haptics& haptics = app.GetRuntime().Local<Haptics>();
    ASSERT_NE(haptics.Recorder(), nullptr);
    EXPECT_TRUE(haptics.Enabled());

    haptics.PlayLight();
    haptics.SetEnabled(false);
    // Presets played while the switch is off are dropped rather than queued, so of the four calls
    // only the first and the last are recorded.
    haptics.PlayLight();
    haptics.PlayLight();
    haptics.SetEnabled(true);
    haptics.PlayLight();

    EXPECT_EQ(haptics.Recorder()->Played(),
              (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::LightImpact}));
}

TEST(HapticsTest, EachRuntimeHasItsOwnSwitchAndRecorder) {
    engine::HeadlessApp first;
    engine::HeadlessApp second;
    first.GetRuntime().Local<Haptics>().SetEnabled(false);
    first.GetRuntime().Local<Haptics>().PlayLight();
    second.GetRuntime().Local<Haptics>().PlayLight();
    EXPECT_TRUE(first.GetRuntime().Local<Haptics>().Recorder()->Played().empty());
    EXPECT_EQ(second.GetRuntime().Local<Haptics>().Recorder()->Played().size(), 1u);
}

TEST(HapticsTest, TheSdlBackendIsTakenOnlyWhereADeviceCanRumble) {
    Haptics haptics;
    engine::LogCapture log;
    // The outcome depends on the machine, so both are accepted. GTEST_SKIP leaves the test here,
    // before the code below reads a recorder that would be null.
    if (haptics.UseSdlBackend()) {
        EXPECT_EQ(haptics.Recorder(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Haptics: rumble on"));
        GTEST_SKIP() << "this machine has a haptic device";
    }
    ASSERT_NE(haptics.Recorder(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "presets are recorded, not felt"));
    haptics.PlayLight();
    EXPECT_EQ(haptics.Recorder()->Played(), (std::vector<HapticPreset>{HapticPreset::LightImpact}));
}

}  // namespace
