/*
 * Runs the SDL audio backend without a sound card, first directly by voice id and then through
 * AudioSystem and AudioSource. A test sets the driver variable, opens the backend, starts voices
 * and compares ActiveVoiceCount with what should still sound. The last test asks for a driver that
 * doesn't exist and expects the recording backend to stay in place.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::AudioClip;
using engine::AudioSystem;
using engine::SdlAudioBackend;

engine::AudioClipPtr Tone(const char* id, int channels, double seconds) {
    // The frame count is truncated before it is multiplied by the channels, so the buffer always
    // ends on a whole frame: one second in stereo gives 2 * kSampleRate samples.
    const auto samples = static_cast<std::size_t>(seconds * AudioClip::kSampleRate) * channels;
    return std::make_shared<const AudioClip>(id, channels, std::vector<float>(samples, 0.1f));
}

// Each test picks its driver before SDL's audio starts; the dummy driver plays into nothing.
class SdlAudioBackendTest : public testing::Test {
protected:
    // The final 1 makes setenv replace an existing value. The variable belongs to the whole
    // process and outlives the test, so each test sets its own.
    static void UseDriver(const char* driver) { ::setenv("SDL_AUDIODRIVER", driver, 1); }
};

TEST_F(SdlAudioBackendTest, DummyDriverPlaysStopsAndReleasesVoices) {
    UseDriver("dummy");
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Name(), "SDL_mixer");
    EXPECT_GT(backend->Device().frequency, 0);

    engine::PlayRequest loop{.clip = Tone("Loop", 2, 1.0), .loop = true, .offset = 0.4};
    engine::PlayRequest shot{.clip = Tone("Shot", 1, 0.5), .pitch = 1.5f, .oneShot = true};
    backend->Play(1, loop);
    backend->Play(2, shot);
    backend->Play(3, shot);
    EXPECT_EQ(backend->ActiveVoiceCount(), 3u);
    backend->SetGain(1, 0.3f);
    backend->Stop(2);
    // Stopping voice 2 a second time, or voice 99 that was never played, has no effect: three
    // voices less one leaves two.
    backend->Stop(2);
    backend->Stop(99);
    EXPECT_EQ(backend->ActiveVoiceCount(), 2u);
    backend->Stop(1);
    backend->Stop(3);
    EXPECT_EQ(backend->ActiveVoiceCount(), 0u);
}

TEST_F(SdlAudioBackendTest, ManyVoicesAtOnceGetMoreChannels) {
    UseDriver("dummy");
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    const engine::PlayRequest request{.clip = Tone("Hit", 1, 1.0)};
    // Voices share one clip and none is stopped, so a count of 40 shows that no voice was refused
    // or pushed out by a later one.
    for (engine::VoiceId voice = 1; voice <= 40; ++voice) {
        backend->Play(voice, request);
    }
    EXPECT_EQ(backend->ActiveVoiceCount(), 40u);
}

TEST_F(SdlAudioBackendTest, SourcesSoundThroughTheSdlBackend) {
    UseDriver("dummy");
    engine::HeadlessApp app;
    AudioSystem& audio = app.GetRuntime().Local<AudioSystem>();
    ASSERT_TRUE(audio.UseSdlBackend());
    EXPECT_EQ(audio.Recorder(), nullptr);
    auto& source = app.GetRuntime()
                       .Scenes()
                       .PersistentScene()
                       .CreateObject("Speaker")
                       .AddComponent<engine::AudioSource>();
    source.SetClip(Tone("Music", 2, 2.0));
    source.Play();
    source.PlayOneShot(Tone("Hit", 1, 0.2), 0.5f);
    // A cast to a reference throws std::bad_cast on a mismatch, so this line also proves which
    // backend is in use.
    const auto& backend = dynamic_cast<const SdlAudioBackend&>(audio.Backend());
    EXPECT_EQ(backend.ActiveVoiceCount(), 2u);
    // Stop ends the one-shot as well as the main clip, taking the count from two to zero.
    source.Stop();
    EXPECT_EQ(backend.ActiveVoiceCount(), 0u);
}

TEST_F(SdlAudioBackendTest, WithoutASoundDeviceTheRecorderStaysWithALogLine) {
    UseDriver("no-such-driver");
    engine::LogCapture log;
    AudioSystem audio;
    EXPECT_FALSE(audio.UseSdlBackend());
    ASSERT_NE(audio.Recorder(), nullptr);
    EXPECT_EQ(audio.Backend().Name(), "null");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "sounds are recorded, not played"));
}

}  // namespace
