/*
 * Checks how mixer volumes in decibels become gains and how those gains combine down the group
 * tree. The fixture applies the shipped asset to a fresh mixer, and the tests then set volumes
 * through named parameters and read the result from the groups. A separate test feeds broken
 * configurations to the parser and compares the file and field named in the error.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace {

using engine::AudioMixer;
using engine::AudioMixerConfig;
using engine::AudioMixerGroup;

// The shipped mixer asset: Master with SFX and Music under it.
class AudioMixerTest : public testing::Test {
protected:
    AudioMixerTest() { mixer.Apply(engine::Resources().Load<AudioMixerConfig>("audio/mixer")); }

    // The name must be a group of the applied asset, because the pointer is dereferenced for the
    // result.
    AudioMixerGroup& Group(const std::string& name) {
        AudioMixerGroup* group = mixer.FindGroup(name);
        EXPECT_NE(group, nullptr) << name;
        return *group;
    }

    AudioMixer mixer;
};

TEST_F(AudioMixerTest, AssetNestsEffectsAndMusicUnderMasterAtZeroDb) {
    EXPECT_EQ(Group("SFX").Parent(), &mixer.Master());
    EXPECT_EQ(Group("Music").Parent(), &mixer.Master());
    EXPECT_EQ(&Group("SFX").Mixer(), &mixer);
    for (const char* parameter : {"MasterVolume", "SFXVolume", "MusicVolume"}) {
        // Starts away from zero, so a call that returned true without writing the value would be
        // noticed.
        float value = 1.0f;
        EXPECT_TRUE(mixer.GetFloat(parameter, value)) << parameter;
        EXPECT_EQ(value, 0.0f) << parameter;
    }
}

TEST_F(AudioMixerTest, DecibelsBecomeGainsAndClampToTheRange) {
    struct Case {
        float set;
        float read;
        float gain;
    };
    // The gain is 10 to the power of dB / 20, so -20 gives 0.1. Values are clamped to -80 through
    // 20 first: 35 reads back as 20 with a gain of 10, and -200 becomes -80, which counts as full
    // silence.
    const std::vector<Case> cases{
        {0.0f, 0.0f, 1.0f},    {-6.0f, -6.0f, 0.501f}, {-20.0f, -20.0f, 0.1f},
        {6.0f, 6.0f, 1.995f},  {-80.0f, -80.0f, 0.0f}, {-200.0f, -80.0f, 0.0f},
        {35.0f, 20.0f, 10.0f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(mixer.SetFloat("SFXVolume", c.set));
        float read = 1.0f;
        ASSERT_TRUE(mixer.GetFloat("SFXVolume", read));
        EXPECT_FLOAT_EQ(read, c.read) << c.set;
        EXPECT_NEAR(Group("SFX").EffectiveGain(), c.gain, 1e-3f) << c.set;
    }
    // Only the floor itself is silent.
    ASSERT_TRUE(mixer.SetFloat("SFXVolume", -79.9f));
    // By the formula, -79.9 dB is a gain of about 0.0001, tiny but not zero.
    EXPECT_GT(Group("SFX").EffectiveGain(), 0.0f);
}

TEST_F(AudioMixerTest, NestedGroupsMultiplyTheirChain) {
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -6.0f));
    ASSERT_TRUE(mixer.SetFloat("SFXVolume", -6.0f));
    // Two steps of -6 dB multiply to about 0.251, while Music, still at 0 dB itself, only takes
    // the master's 0.501.
    EXPECT_NEAR(Group("SFX").EffectiveGain(), 0.501f * 0.501f, 1e-3f);
    EXPECT_NEAR(Group("Music").EffectiveGain(), 0.501f, 1e-3f);

    // A silent master silences every group under it, whatever their own level.
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -80.0f));
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", 10.0f));
    EXPECT_EQ(Group("SFX").EffectiveGain(), 0.0f);
    EXPECT_EQ(Group("Music").EffectiveGain(), 0.0f);
}

TEST_F(AudioMixerTest, UnknownOrNotANumberChangesNothing) {
    float value = 42.0f;
    // Parameter names are case-sensitive, and a failed read leaves the caller's variable alone.
    EXPECT_FALSE(mixer.GetFloat("sfxvolume", value));
    EXPECT_EQ(value, 42.0f);
    EXPECT_FALSE(mixer.SetFloat("SoundVolume", -10.0f));
    // NaN compares false with both limits, so a plain clamp would not stop it.
    EXPECT_FALSE(mixer.SetFloat("SFXVolume", std::numeric_limits<float>::quiet_NaN()));
    ASSERT_TRUE(mixer.GetFloat("SFXVolume", value));
    EXPECT_EQ(value, 0.0f);
}

TEST_F(AudioMixerTest, EveryVolumeChangeIsAnnounced) {
    int changes = 0;
    // The counter is a local captured by reference, so the mixer must not announce a change after
    // this test's body ends.
    mixer.Changed().AddListener(engine::ListenerKey(this, 1), [&changes] { ++changes; });
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -3.0f));
    EXPECT_FALSE(mixer.SetFloat("Nope", -3.0f));
    // Only the accepted change is announced; the unknown parameter adds nothing.
    EXPECT_EQ(changes, 1);
}

TEST_F(AudioMixerTest, ApplyingTheAssetAgainKeepsTheGroups) {
    // The pointer is kept across the second Apply, as an audio source keeps its output group, so
    // the group object has to be reused.
    AudioMixerGroup* sfx = &Group("SFX");
    ASSERT_TRUE(mixer.SetFloat("SFXVolume", -12.0f));
    mixer.Apply(engine::Resources().Load<AudioMixerConfig>("audio/mixer"));
    EXPECT_EQ(mixer.FindGroup("SFX"), sfx);
    EXPECT_EQ(mixer.Groups().size(), 3u);
    // The object survives but its volume does not: the -12 dB set above gives way to the asset's 0
    // dB.
    EXPECT_EQ(sfx->VolumeDb(), 0.0f);
}

TEST(AudioMixerConfigTest, BrokenAssetsNameTheField) {
    struct Case {
        const char* json;
        const char* pointer;
    };
    // In order: an unknown parent, no parent, a redefined Master, a repeated name (reported at the
    // second one), a volume under the -80 floor, a parameter for a group that does not exist, and
    // no group list at all.
    const std::vector<Case> cases{
        {R"({"groups": [{"name": "SFX", "parent": "Effects"}]})", "/groups/0/parent"},
        {R"({"groups": [{"name": "SFX"}]})", "/groups/0/parent"},
        {R"({"groups": [{"name": "Master", "parent": "SFX"}]})", "/groups/0/parent"},
        {R"({"groups": [{"name": "A", "parent": "Master"}, {"name": "A", "parent": "Master"}]})",
         "/groups/1/name"},
        {R"({"groups": [{"name": "SFX", "parent": "Master", "volume": -90}]})", "/groups/0/volume"},
        {R"({"groups": [], "exposedParameters": {"SFXVolume": "SFX"}})",
         "/exposedParameters/SFXVolume"},
        {R"({"exposedParameters": {}})", "/groups"},
    };
    for (const Case& c : cases) {
        const nlohmann::json document = nlohmann::json::parse(c.json);
        try {
            (void)AudioMixerConfig::FromJson(engine::JsonReader(document, "audio/mixer.json"));
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.File(), "audio/mixer.json");
            EXPECT_EQ(error.Pointer(), c.pointer) << error.what();
        }
    }
}

}  // namespace
