/*
 * Checks that an audio source starts, ends and adjusts its sounds correctly, without a sound
 * device. The headless app uses a backend that records each play, stop and gain, and the tests
 * drive one source, step the app by thirtieths of a second and compare that record. Volumes are
 * followed from the source through its mixer group to the voice. The last test runs two apps side
 * by side to show that their records are separate.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::AudioSystem;

// A constant signal is enough, because these tests look at the clip's id and length and at the
// gains, not at the samples.
AudioClipPtr Tone(const std::string& id, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
    return std::make_shared<const AudioClip>(id, 1, std::vector<float>(frames, 0.25f));
}

// A source on its own object, with the shipped mixer, at 30 frames a second.
class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        // The asset has to be applied before the next line, since the SFX group does not exist
        // until then.
        Audio().Mixer().Apply(
            engine::Resources().Load<engine::AudioMixerConfig>(AudioSystem::kMixerAsset));
        source.SetOutputAudioMixerGroup(Group("SFX"));
    }

    engine::Runtime& Runtime() { return app.GetRuntime(); }
    AudioSystem& Audio() { return Runtime().Local<AudioSystem>(); }
    engine::NullAudioBackend& Recorder() { return *Audio().Recorder(); }
    engine::AudioMixerGroup* Group(const std::string& name) {
        return Audio().Mixer().FindGroup(name);
    }
    double Now() { return Runtime().GetTime().RealtimeSinceStartup(); }

    // Declaration order matters: the object is created in the app's scene and the source on that
    // object, so the app comes first and is destroyed last.
    engine::HeadlessApp app;
    engine::GameObject& speaker = Runtime().Scenes().PersistentScene().CreateObject("Speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, OneShotIsRecordedWithItsGroupAndVolume) {
    // Moves the clock off zero, so the recorded time is compared with a real value.
    app.Step(3);
    source.SetVolume(0.8f);
    ASSERT_TRUE(Audio().Mixer().SetFloat("SFXVolume", -6.0f));
    source.PlayOneShot(Tone("Hit", 0.2), 0.5f);

    ASSERT_EQ(Recorder().Played().size(), 1u);
    const engine::AudioPlayRecord& played = Recorder().Played()[0];
    EXPECT_EQ(played.clipId, "Hit");
    EXPECT_EQ(played.group, "SFX");
    // The recorded volume is the source's 0.8 times the call's 0.5. The gain below also includes
    // the group's -6 dB, which brings it to about 0.2.
    EXPECT_FLOAT_EQ(played.volume, 0.4f);
    EXPECT_NEAR(played.gain, 0.4f * 0.501f, 1e-3f);
    EXPECT_TRUE(played.oneShot);
    EXPECT_FALSE(played.loop);
    EXPECT_DOUBLE_EQ(played.time, Now());
    // The source's own clip and volume are untouched, but it counts as playing.
    EXPECT_EQ(source.Clip(), nullptr);
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsAfterItsLengthInRealTime) {
    source.SetClip(Tone("Click", 0.5));
    // Sound ignores the time scale: a paused game still hears its clips end.
    app.GetTime().SetTimeScale(0.0f);
    source.Play();
    EXPECT_FALSE(Recorder().Played().back().oneShot);
    // Half a second is 15 frames: after 14 the clip is at about 0.467 seconds and still sounds,
    // and the next step ends it.
    app.Step(14);
    EXPECT_TRUE(source.IsPlaying());
    app.Step(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnAndWrapsItsPosition) {
    source.SetClip(Tone("Ambient", 1.0));
    source.SetLoop(true);
    // A position set before Play becomes the starting offset of the voice.
    source.SetTime(0.25);
    source.Play();
    EXPECT_DOUBLE_EQ(Recorder().Played().back().offset, 0.25);
    EXPECT_TRUE(Recorder().Played().back().loop);
    app.RunFor(10.0);
    EXPECT_TRUE(source.IsPlaying());
    // 0.25 plus 10 seconds is 10.25, which wraps to 0.25 in a clip of one second.
    EXPECT_NEAR(source.Time(), 0.25, 1e-6);
}

TEST_F(AudioSourceTest, PitchChangesHowLongAClipSounds) {
    source.SetClip(Tone("Coin", 1.0));
    source.SetPitch(2.0f);
    source.Play();
    app.Step(14);
    EXPECT_TRUE(source.IsPlaying());
    // The position is in clip seconds: 14 frames at double pitch reach about 0.933 of the 1 second
    // clip, so it ends with the 15th frame.
    EXPECT_NEAR(source.Time(), 14.0 / 30.0 * 2.0, 1e-6);
    app.Step(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    source.SetClip(Tone("Music", 3.0));
    source.Play();
    source.PlayOneShot(Tone("Hit", 2.0));
    // The same sound again while the first still plays: each one-shot gets a voice of its own.
    source.PlayOneShot(Tone("Hit", 2.0));
    app.Step(2);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    std::vector<engine::VoiceId> played;
    for (const auto& record : Recorder().Played()) {
        played.push_back(record.voice);
    }
    // Every voice must be stopped once, in the order in which they were started.
    EXPECT_EQ(Recorder().Stopped(), played);
    EXPECT_EQ(Audio().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeMuteGroupAndMixerChangesReachTheSoundingVoice) {
    source.SetOutputAudioMixerGroup(Group("Music"));
    source.SetClip(Tone("BattleMusic", 4.0));
    source.SetLoop(true);
    source.Play();
    // The id is kept because the changes below must reach this voice while it sounds, not a
    // restarted one.
    const engine::VoiceId voice = Recorder().Played().back().voice;
    EXPECT_EQ(Recorder().Played().back().group, "Music");

    source.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Recorder().GainOf(voice), 0.5f);
    ASSERT_TRUE(Audio().Mixer().SetFloat("MusicVolume", -6.0f));
    // 0.5 from the source times 0.501 from the group.
    EXPECT_NEAR(Recorder().GainOf(voice), 0.25f, 1e-3f);
    ASSERT_TRUE(Audio().Mixer().SetFloat("MasterVolume", -80.0f));
    EXPECT_EQ(Recorder().GainOf(voice), 0.0f);
    ASSERT_TRUE(Audio().Mixer().SetFloat("MasterVolume", 0.0f));
    source.SetMute(true);
    EXPECT_EQ(Recorder().GainOf(voice), 0.0f);
    // The group is changed while muted. Music is still at -6 dB and SFX at 0 dB, so 0.5 after
    // unmuting shows that the voice moved; on Music it would be about 0.25.
    source.SetOutputAudioMixerGroup(Group("SFX"));
    source.SetMute(false);
    EXPECT_FLOAT_EQ(Recorder().GainOf(voice), 0.5f);
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayAndDisablingStopsIt) {
    engine::LogCapture log;
    source.SetClip(Tone("Click", 1.0));
    source.Play();
    ASSERT_TRUE(source.IsPlaying());
    speaker.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    // The first Play is already in the record, so the refused calls are checked by an unchanged
    // count.
    const std::size_t played = Recorder().Played().size();
    source.Play();
    source.PlayOneShot(Tone("Hit", 0.1));
    EXPECT_EQ(Recorder().Played().size(), played);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceIsEnabled) {
    for (const bool playOnAwake : {true, false}) {
        engine::GameObject& object = Runtime().Scenes().PersistentScene().CreateObject("Awake");
        // The object stays inactive during setup; on an active one the source would be enabled
        // before it had its clip and its flag.
        object.SetActive(false);
        auto& awake = object.AddComponent<AudioSource>();
        awake.SetClip(Tone("Ambient", 1.0));
        awake.SetPlayOnAwake(playOnAwake);
        object.SetActive(true);
        EXPECT_EQ(awake.IsPlaying(), playOnAwake);
    }
}

TEST_F(AudioSourceTest, OneShotWithoutAClipWarnsAndPlaysNothing) {
    engine::LogCapture log;
    source.PlayOneShot(nullptr);
    // Play with no clip set must also leave the record empty.
    source.Play();
    EXPECT_TRUE(Recorder().Played().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayOneShot was called with a null"));
}

TEST(AudioSystemTest, EachRuntimeHasItsOwnRecorder) {
    engine::HeadlessApp first;
    engine::HeadlessApp second;
    auto& source =
        first.GetRuntime().Scenes().PersistentScene().CreateObject("A").AddComponent<AudioSource>();
    source.PlayOneShot(Tone("Hit", 0.1));
    EXPECT_EQ(first.GetRuntime().Local<AudioSystem>().Recorder()->Played().size(), 1u);
    // An empty second record shows that the recorder belongs to the runtime and is not shared.
    EXPECT_TRUE(second.GetRuntime().Local<AudioSystem>().Recorder()->Played().empty());
}

}  // namespace
