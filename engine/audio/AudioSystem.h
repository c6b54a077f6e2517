#pragma once
// The sound of one runtime (reach it with runtime.Local<AudioSystem>()): the mixer, the clip
// library and the backend, plus the voices now sounding so a mixer change re-levels them.
// Starts on the recording backend, so headless runs and tests record what plays.

#include <limits>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/resources/Resources.h"

namespace engine {

class AudioSystem {
public:
    static constexpr const char* kMixerAsset = "audio/mixer";
    static constexpr const char* kClipsAsset = "audio/clips";

    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    [[nodiscard]] AudioMixer& Mixer() { return _mixer; }
    [[nodiscard]] AudioClipLibrary& Clips() { return _clips; }
    [[nodiscard]] IAudioBackend& Backend() { return *_backend; }
    // The recording backend while it is the one in use, else null.
    [[nodiscard]] NullAudioBackend* Recorder() const { return _recorder; }
    [[nodiscard]] std::size_t VoiceCount() const { return _voices.size(); }

    // Reads the mixer (audio/mixer) and the clips (audio/clips); throws AssetError.
    void LoadAssets(const Resources& resources);
    // Voices already sounding are stopped on the old backend and forgotten.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // Switches to SDL_mixer; keeps the current backend when no device opens. True when switched.
    bool UseSdlBackend();

    // Voices, for sources: the gain is worked out here from the volume and the group chain.
    // The request's group name and gain are filled in; the voice ends by itself after
    // `duration` seconds of real time (infinity for a loop).
    VoiceId Play(PlayRequest request, const AudioMixerGroup* group, double duration);
    void Stop(VoiceId voice);
    // New volume (and group) for a sounding voice.
    void SetVoiceMix(VoiceId voice, const AudioMixerGroup* group, float volume);

private:
    struct Voice {
        const AudioMixerGroup* group = nullptr;
        float volume = 1.0f;
        double endTime = std::numeric_limits<double>::infinity();
    };

    [[nodiscard]] static float GainOf(const AudioMixerGroup* group, float volume);
    void ForgetEnded(double now);
    void RefreshGains();

    AudioMixer _mixer;
    AudioClipLibrary _clips;
    std::unique_ptr<IAudioBackend> _backend;
    NullAudioBackend* _recorder = nullptr;
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _nextVoice = 1;
};

}  // namespace engine
