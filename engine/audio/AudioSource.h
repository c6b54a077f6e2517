#pragma once
// Plays clips from a scene object through a mixer group. Sound runs on real time: a clip that
// does not loop ends after its length (over the pitch) whatever the time scale; one-shots sound
// over the source's clip without replacing it. Loop and pitch apply from the next Play.
// Disabling the source (or its object) stops everything it plays.

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 3.0f;

    AudioSource() = default;
    // Copies the settings, not what is playing.
    AudioSource(const AudioSource& other);

    [[nodiscard]] const AudioClipPtr& Clip() const { return _clip; }
    // Borrowed: a group lives as long as its mixer, which lives for the run.
    [[nodiscard]] AudioMixerGroup* OutputAudioMixerGroup() const { return _output; }
    [[nodiscard]] bool Loop() const { return _loop; }
    [[nodiscard]] float Volume() const { return _volume; }
    [[nodiscard]] float Pitch() const { return _pitch; }
    [[nodiscard]] bool Mute() const { return _mute; }
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }
    // Seconds into the clip: the play position while it sounds, else where Play will start.
    [[nodiscard]] double Time() const;
    // True while the clip or a one-shot is sounding.
    [[nodiscard]] bool IsPlaying() const;

    // Stops the current clip (one-shots play on).
    void SetClip(AudioClipPtr clip);
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);
    void SetLoop(bool loop) { _loop = loop; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    // Clamped to [kMinPitch, kMaxPitch].
    void SetPitch(float pitch);
    void SetMute(bool mute);
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    // Clamped to [0, clip length]; a sounding clip jumps there.
    void SetTime(double seconds);
    // Starts the clip from Time() (again, if it sounds). Does nothing without a clip; warns and
    // does nothing while the source is disabled.
    void Play();
    // Stops the clip and every one-shot; Time() goes back to 0.
    void Stop();
    // Plays a clip once at volume x volumeScale, leaving the source's own clip and volume alone.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        VoiceId id = 0;
        double startTime = 0.0;
        // Real seconds it sounds for; infinity for a loop.
        double duration = 0.0;
        double offset = 0.0;
        float pitch = 1.0f;
        float volumeScale = 1.0f;
    };

    [[nodiscard]] AudioSystem& System() const;
    [[nodiscard]] double Now() const;
    [[nodiscard]] bool Sounding(const Voice& voice) const;
    [[nodiscard]] float VolumeFor(float volumeScale) const;
    [[nodiscard]] bool CanPlay() const;
    void StartClip(double offset);
    void StopClip();
    void Remix();

    AudioClipPtr _clip;
    AudioMixerGroup* _output = nullptr;
    bool _loop = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _mute = false;
    bool _playOnAwake = true;
    double _time = 0.0;
    std::optional<Voice> _main;
    std::vector<Voice> _oneShots;
};

}  // namespace engine
