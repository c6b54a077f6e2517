#pragma once
// The run's one player of sound: gated effects on pooled sources per mixer group (a clip is not
// restarted within kTooFast seconds of real time; effects sound only while the master level is
// 0 dB), one music and one ambient loop on its own object, and mixer volumes from the settings.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Core/Singleton.h"

namespace Vesk {

class GameSettings;

class SoundManager final : public Singleton<SoundManager> {
public:
    using SoundsConfig = Brimholds::Data::SoundsConfig;

    static constexpr std::string_view kTypeName = "SoundManager";
    static constexpr std::string_view kMasterVolumeName = "MasterVolume";
    static constexpr std::string_view kSFXVolumeName = "SFXVolume";
    static constexpr std::string_view kMusicVolumeName = "MusicVolume";
    static constexpr float kVolumeUnmute = 0.0f;
    static constexpr float kVolumeMute = -80.0f;
    static constexpr double kTooFast = 0.1;
    static constexpr std::string_view kPooledSourcePrefix = "Audio Source ";

    SoundManager() = default;

    // Takes the three mixer groups named by the config, routes the music and ambient sources to
    // the music group and applies "SoundVolume" and "MusicVolume" from the settings. Throws
    // std::invalid_argument when the config is missing or names a group the mixer lacks.
    void Inject(const GameSettings& settings, std::shared_ptr<const SoundsConfig> soundsConfig);

    // The magnitude of the effects (music) group's level in dB, not the 0..1 setting.
    [[nodiscard]] float SoundVolume() const;
    [[nodiscard]] float MusicVolume() const;
    // True exactly while the master level reads 0 dB.
    [[nodiscard]] bool IsSounds() const;
    [[nodiscard]] engine::AudioSource& MusicSource() const { return *_audioSourceMusic; }
    [[nodiscard]] engine::AudioSource& AmbientSource() const { return *_audioSourceAmbient; }
    [[nodiscard]] std::size_t PooledSourceCount() const { return _poolAudioSources.size(); }

    // A 0..1 setting, through the config's curve to a level in dB.
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);
    // Master level to 0 dB (true) or -80 dB (false).
    void SetIsSounds(bool value);
    // Mutes the music source when false.
    void SetIsMusic(bool value);

    // Gated effects: null when sound is off, the clip started less than kTooFast real seconds
    // ago, or the clip id is unknown (logged). Without a group, the effects group is used.
    engine::AudioSource* PlaySound(engine::AudioMixerGroup* group, std::string_view clip, bool loop,
                                   float volume);
    engine::AudioSource* PlaySound(std::string_view clip, bool loop, float volume);
    // Plays the clip once over the source, leaving its own clip and volume alone.
    engine::AudioSource* PlaySoundOneShot(engine::AudioMixerGroup* group, std::string_view clip,
                                          float volumeScale);
    engine::AudioSource* PlaySoundOneShot(std::string_view clip, float volumeScale);
    engine::AudioSource* PlayBattleSound(std::string_view clip);

    // Not gated. An unknown clip id is logged and leaves the source as it was.
    engine::AudioSource& PlayMusic(std::string_view clip, bool loop, float volume);
    void StopMusic();
    // Starts at a random position within the clip.
    engine::AudioSource& PlayAmbient(std::string_view clip, bool loop, float volume);
    void StopAmbient();

protected:
    // Makes the music and ambient sources.
    void Awake() override;

private:
    static constexpr std::uint64_t kAmbientStartSeed = 0xA3B1E47u;
    [[nodiscard]] engine::AudioMixer& Mixer() const;
    [[nodiscard]] engine::AudioClipPtr FindClip(std::string_view clip) const;
    [[nodiscard]] engine::AudioMixerGroup& GroupNamed(const std::string& name,
                                                      std::string_view field) const;
    [[nodiscard]] float ParameterMagnitude(std::string_view name) const;
    void SetParameter(std::string_view name, float volumeDb);
    void EnsureLoopSources();
    // Null when sound is off or the repeat guard refuses the clip.
    [[nodiscard]] engine::AudioClipPtr PassGate(std::string_view clip);
    [[nodiscard]] engine::AudioSource& TakeSource(engine::AudioMixerGroup* group);

    // Every effect source ever made, all groups together, in order of creation.
    std::vector<engine::Ref<engine::AudioSource>> _poolAudioSources;
    engine::Ref<engine::AudioSource> _audioSourceMusic;
    engine::Ref<engine::AudioSource> _audioSourceAmbient;
    // Borrowed from the run's mixer, which outlives every scene.
    engine::AudioMixerGroup* _mixerMaster = nullptr;
    engine::AudioMixerGroup* _mixerSfx = nullptr;
    engine::AudioMixerGroup* _mixerMusic = nullptr;
    std::shared_ptr<const SoundsConfig> _soundsConfig;
    // Real time (seconds since start-up) at which each clip last started.
    std::unordered_map<std::string, double> _clipTriggerTime;
    // Where ambient loops start: a seeded source of its own, so what is heard never shifts the
    // game's draws (the reels, the skills' chances).
    engine::Random _ambientStart{kAmbientStartSeed};
};

}  // namespace Vesk
