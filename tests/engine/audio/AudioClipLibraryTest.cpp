/*
 * Checks that clip recipes in JSON turn into the right samples, and that a bad recipe is refused
 * at the exact field. One group of tests measures the shipped clips, loaded once and shared;
 * another synthesises small recipes and measures pitch by counting sign changes and loudness by
 * the highest sample. The rest damage a copy of the shipped asset and compare the JSON pointer
 * carried by the error, ending with a whole audio system that must stay empty after a failed load.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynthesiser.h"
#include "engine/resources/Resources.h"
#include "engine/storage/TempFolder.h"

namespace {

using engine::AudioClip;
using engine::AudioClipLibrary;
using nlohmann::json;

// Runs the same path as the library, from JSON through the recipe to samples, for a single clip.
// The file name only labels errors.
AudioClip Synthesise(const json& recipe) {
    return engine::SynthesiseClip(
        "Test", engine::ClipRecipe::FromJson(engine::JsonReader(recipe, "test.json")));
}

// Sign changes of the first channel over a range of frames.
int ZeroCrossings(const AudioClip& clip, std::size_t from, std::size_t to) {
    int crossings = 0;
    // Starts one past the first frame because each frame is compared with the one before. Samples
    // are interleaved, so frame times channels lands on the first channel.
    for (std::size_t frame = from + 1; frame < to; ++frame) {
        const float before = clip.Samples()[(frame - 1) * clip.Channels()];
        const float now = clip.Samples()[frame * clip.Channels()];
        // Zero counts as not negative, so a wave going from below zero through an exact zero to
        // above it is counted once, not twice.
        crossings += (before < 0.0f) != (now < 0.0f) ? 1 : 0;
    }
    return crossings;
}

// Looks at the samples of all channels together, so for stereo it gives the louder side.
float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (const float sample : clip.Samples()) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Synthesised once for the suite: the shipped clips never change during a run.
class ShippedClipsTest : public testing::Test {
protected:
    static const AudioClipLibrary& Library() {
        // A local static is built on the first call and then shared by the tests, which therefore
        // only get a const reference.
        static const AudioClipLibrary library =
            engine::Resources().Load<AudioClipLibrary>(engine::AudioSystem::kClipsAsset);
        return library;
    }
};

TEST_F(ShippedClipsTest, EveryClipTheSoundsUseIsAudibleAndInRange) {
    const std::vector<std::string> needed{
        "ButtonClick", "ArrowClick",  "OpenScreen", "OpenWindow",     "CardClick",
        "CardsAppear", "UpgradeBtn",  "RewardCell", "AnimationEnd",   "ReceiveExp1",
        "BattleWin",   "BattleLose",  "ChestFall",  "ChestThrowXP",   "ChestOpen",
        "ChestDrop",   "PointEnable", "Cloud",      "Ambient",        "BattleMusic",
        "Hit",         "Shot",        "Death",      "TowerDestroyed", "Coin",
        "DrawSpin",
    };
    for (const std::string& id : needed) {
        const engine::AudioClipPtr clip = Library().Find(id);
        // Must stop the test on null, since the next lines dereference the clip.
        ASSERT_NE(clip, nullptr) << id;
        EXPECT_EQ(clip->Id(), id);
        EXPECT_GT(clip->Length(), 0.01) << id;
        EXPECT_LE(clip->Length(), 10.0) << id;
        const float peak = Peak(*clip);
        // The lower bound catches a clip that is nearly silent, the upper one a mix that goes
        // beyond full scale.
        EXPECT_GT(peak, 0.05f) << id;
        EXPECT_LE(peak, 1.0f) << id;
    }
}

TEST_F(ShippedClipsTest, LoopsAreStereoAndExactlyTheirBarLength) {
    const auto ambient = Library().Get("Ambient");
    const auto music = Library().Get("BattleMusic");
    EXPECT_EQ(ambient->Channels(), 2);
    EXPECT_EQ(music->Channels(), 2);
    // Frame counts do not include the channels: 8 seconds is 8 times the sample rate even in
    // stereo. The match is exact because a single extra or missing frame would shift every repeat
    // of the loop.
    EXPECT_EQ(ambient->FrameCount(), 8u * AudioClip::kSampleRate);
    EXPECT_EQ(music->FrameCount(), 4u * AudioClip::kSampleRate);
    EXPECT_THROW((void)Library().Get("Ambience"), std::out_of_range);
}

TEST_F(ShippedClipsTest, SynthesisRepeatsToTheSample) {
    const auto again = engine::Resources().Load<AudioClipLibrary>(engine::AudioSystem::kClipsAsset);
    // Compared first so that each Get in the loop finds its clip in both libraries.
    ASSERT_EQ(again.Ids(), Library().Ids());
    for (const std::string& id : Library().Ids()) {
        // Exact equality, with no tolerance, so any randomness that differs between runs of the
        // synthesis would show.
        EXPECT_EQ(again.Get(id)->Samples(), Library().Get(id)->Samples()) << id;
    }
}

TEST(ClipSynthesiserTest, ToneHasItsFrequencyGainAndLength) {
    // With attack and release at zero the envelope does not soften the ends, so the full gain of
    // 0.5 can be measured.
    const AudioClip clip = Synthesise(json::parse(R"({
        "gain": 0.5,
        "layers": [{"wave": "sine", "duration": 1.0, "frequency": 440,
                    "envelope": {"attack": 0, "release": 0}}]})"));
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(clip.FrameCount(), static_cast<std::size_t>(AudioClip::kSampleRate));
    // A sine changes sign twice per cycle, so 440 Hz for one second gives 880 changes; the margin
    // of 2 covers the two ends.
    EXPECT_NEAR(ZeroCrossings(clip, 0, clip.FrameCount()), 880, 2);
    EXPECT_NEAR(Peak(clip), 0.5f, 1e-3f);
}

TEST(ClipSynthesiserTest, SweepEnvelopeRepeatsAndRestsShapeTheSamples) {
    const AudioClip sweep = Synthesise(json::parse(R"({
        "layers": [{"wave": "square", "duration": 1.0, "frequency": 200, "endFrequency": 800}]})"));
    const std::size_t tenth = AudioClip::kSampleRate / 10;
    // Near 200 Hz a tenth of a second holds roughly 40 sign changes, near 800 Hz roughly 160, so
    // the last tenth must have more.
    EXPECT_LT(ZeroCrossings(sweep, 0, tenth), ZeroCrossings(sweep, 9 * tenth, 10 * tenth));

    // Attack and release take half a second each and fill the whole layer: it starts at exactly
    // zero and is almost back there at the last frame.
    const AudioClip faded = Synthesise(json::parse(R"({
        "layers": [{"wave": "triangle", "duration": 1.0, "frequency": 300,
                    "envelope": {"attack": 0.5, "decay": 0, "sustain": 1, "release": 0.5}}]})"));
    EXPECT_EQ(faded.Samples().front(), 0.0f);
    EXPECT_LT(std::abs(faded.Samples().back()), 0.01f);

    // Two plays a second apart with a rest between them: the middle is silent.
    const AudioClip notes = Synthesise(json::parse(R"({
        "layers": [{"wave": "saw", "duration": 0.5, "notes": [440, 0, 440], "every": 0.5}]})"));
    // The third note starts at 2 times 0.5 seconds and lasts 0.5, which makes 1.5 seconds in
    // total.
    EXPECT_EQ(notes.FrameCount(), static_cast<std::size_t>(1.5 * AudioClip::kSampleRate));
    const std::size_t half = AudioClip::kSampleRate / 2;
    // Ten frames are left out at both ends of the rest, so rounding at a note's edge cannot fail
    // the check.
    EXPECT_TRUE(std::all_of(notes.Samples().begin() + half + 10,
                            notes.Samples().begin() + 2 * half - 10,
                            [](float sample) { return sample == 0.0f; }));
    EXPECT_GT(Peak(notes), 0.5f);
}

TEST(ClipSynthesiserTest, StereoPanLeansToOneSide) {
    const AudioClip clip = Synthesise(json::parse(R"({
        "channels": 2,
        "layers": [{"wave": "noise", "duration": 0.2, "pan": 1.0, "lowpass": 2000}]})"));
    float left = 0.0f;
    float right = 0.0f;
    for (std::size_t frame = 0; frame < clip.FrameCount(); ++frame) {
        left = std::max(left, std::abs(clip.Samples()[2 * frame]));
        right = std::max(right, std::abs(clip.Samples()[2 * frame + 1]));
    }
    // A full pan to the right leaves the left channel at exactly zero, not just quieter.
    EXPECT_EQ(left, 0.0f);
    EXPECT_GT(right, 0.05f);
}

// A broken copy of the shipped asset fails at the field that was broken.
TEST(ClipRecipeTest, BrokenCopyNamesTheField) {
    // The place that is overwritten and the place that is reported can differ: a release of 1.0 is
    // reported at its envelope, and a clip length of 0.01 at the first layer.
    struct Case {
        const char* pointer;
        json value;
        const char* reported;
    };
    const std::vector<Case> cases{
        {"/clips/ButtonClick/layers/0/wave", "sinus", "/clips/ButtonClick/layers/0/wave"},
        {"/clips/ButtonClick/layers/0/frequency", 5, "/clips/ButtonClick/layers/0/frequency"},
        {"/clips/ButtonClick/layers/0/duration", -1, "/clips/ButtonClick/layers/0/duration"},
        {"/clips/ButtonClick/layers/0/gain", 2, "/clips/ButtonClick/layers/0/gain"},
        {"/clips/ButtonClick/layers/0/envelope/release", 1.0,
         "/clips/ButtonClick/layers/0/envelope"},
        {"/clips/ButtonClick/channels", 3, "/clips/ButtonClick/channels"},
        {"/clips/ButtonClick/layers", json::array(), "/clips/ButtonClick/layers"},
        {"/clips/ButtonClick/length", 0.01, "/clips/ButtonClick/layers/0"},
        {"/clips/OpenWindow/layers/0/notes/1", 10, "/clips/OpenWindow/layers/0/notes/1"},
        {"/clips/OpenWindow/layers/0/endFrequency", 500, "/clips/OpenWindow/layers/0/endFrequency"},
        {"/clips/DrawSpin/layers/0/every", "often", "/clips/DrawSpin/layers/0/every"},
        {"/clips", json::array(), "/clips"},
    };
    const json shipped = engine::Resources().LoadJson(engine::AudioSystem::kClipsAsset);
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one broken field cannot hide the next.
        json broken = shipped;
        // Indexing by pointer overwrites a field or creates it when absent, so a case may also add
        // an optional field.
        broken[json::json_pointer(c.pointer)] = c.value;
        try {
            (void)AudioClipLibrary::FromJson(engine::JsonReader(broken, "audio/clips.json"));
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.pointer << " = " << c.value;
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.Pointer(), c.reported) << error.what();
        }
    }
}

TEST(ClipRecipeTest, MissingFieldIsNamed) {
    json broken = engine::Resources().LoadJson(engine::AudioSystem::kClipsAsset);
    // Needs a second layer in the Coin clip; if the asset loses it, this erase throws instead of
    // testing the missing field.
    broken["clips"]["Coin"]["layers"][1].erase("duration");
    try {
        (void)AudioClipLibrary::FromJson(engine::JsonReader(broken, "audio/clips.json"));
        FAIL() << "accepted a layer without a duration";
    } catch (const engine::AssetError& error) {
        EXPECT_STREQ(error.what(),
                     "audio/clips.json: /clips/Coin/layers/1/duration: missing field");
    }
}

TEST(ClipRecipeTest, BrokenFileLeavesTheAudioSystemAsItWas) {
    testing_support::TempFolder folder;
    // Copying a file does not create its parent folder, so this has to come first.
    std::filesystem::create_directories(folder / "audio");
    std::filesystem::copy_file(engine::Resources().PathOf(engine::AudioSystem::kMixerAsset),
                               folder / "audio/mixer.json");
    json broken = engine::Resources().LoadJson(engine::AudioSystem::kClipsAsset);
    broken["clips"]["Hit"]["layers"][0]["wave"] = 7;
    testing_support::WriteText(folder / "audio/clips.json", broken.dump());

    engine::AudioSystem audio;
    try {
        audio.LoadAssets(engine::Resources(folder.Path()));
        FAIL() << "loaded a broken clips file";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), "audio/clips.json");
        EXPECT_EQ(error.Pointer(), "/clips/Hit/layers/0/wave");
    }
    EXPECT_EQ(audio.Clips().Size(), 0u);
    // The copied mixer file is valid, yet its groups must be absent too: nothing is applied unless
    // both files load.
    EXPECT_EQ(audio.Mixer().FindGroup("SFX"), nullptr);
}

}  // namespace
