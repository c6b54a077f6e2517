/*
 * Plays all sounds through the audio mixer: effects on pooled sources, music and ambient on one
 * fixed source each. Effects first go through PassGate, which refuses them while sound is off or
 * when the same clip started a moment ago, and then get an idle source from TakeSource. Music and
 * ambient skip that gate. Inject supplies the mixer groups and the volume curves, so it has to run
 * before volumes can be set. Volumes and the sound switch are kept as decibel parameters in the
 * mixer, not in fields here.
 */
#include "game/SoundManager/SoundManager.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/GameSettings.h"

namespace Vesk {

namespace {

// A setting that is absent or holds another type than float counts as 1.
float VolumeSetting(const GameSettings& settings, std::string_view key) {
    const std::optional<SettingValue> value = settings.TryGetParam(key);
    const float* volume = value ? std::get_if<float>(&*value) : nullptr;
    return volume != nullptr ? *volume : 1.0f;
}

}  // namespace

void SoundManager::Awake() {
    _poolAudioSources.clear();
    EnsureLoopSources();
}

void SoundManager::Inject(const GameSettings& settings,
                          std::shared_ptr<const SoundsConfig> soundsConfig) {
    if (!soundsConfig) {
        throw std::invalid_argument("SoundManager::Inject: soundsConfig is null");
    }
    // Resolve all three before keeping any, so a bad config leaves the manager as it was.
    engine::AudioMixerGroup& master = GroupNamed(soundsConfig->MixerMain(), "MixerMain");
    engine::AudioMixerGroup& sfx = GroupNamed(soundsConfig->MixerSfx(), "MixerSfx");
    engine::AudioMixerGroup& music = GroupNamed(soundsConfig->MixerMusic(), "MixerMusic");
    _soundsConfig = std::move(soundsConfig);
    _mixerMaster = &master;
    _mixerSfx = &sfx;
    _mixerMusic = &music;

    // Inject may run before Awake, so the loop sources are made here if they do not exist yet.
    EnsureLoopSources();
    _audioSourceMusic->SetOutputAudioMixerGroup(_mixerMusic);
    _audioSourceAmbient->SetOutputAudioMixerGroup(_mixerMusic);

    // Must follow the assignment of _soundsConfig, because both setters return early without its
    // curves.
    SetSoundVolume(VolumeSetting(settings, GameSettings::kSoundVolume));
    SetMusicVolume(VolumeSetting(settings, GameSettings::kMusicVolume));
}

// Gives the size of the decibel value, not the setting passed to SetSoundVolume: a parameter at
// -20 dB reads as 20.
float SoundManager::SoundVolume() const {
    return ParameterMagnitude(kSFXVolumeName);
}

float SoundManager::MusicVolume() const {
    return ParameterMagnitude(kMusicVolumeName);
}

// Sound counts as on only while the master parameter is practically 0 dB; any other level, even a
// slight cut, counts as off.
bool SoundManager::IsSounds() const {
    return ParameterMagnitude(kMasterVolumeName) < std::numeric_limits<float>::min();
}

void SoundManager::SetSoundVolume(float value) {
    if (!_soundsConfig) {
        engine::Log::Error("SoundManager: SoundVolume was set before Inject");
        return;
    }
    SetParameter(kSFXVolumeName, _soundsConfig->CurveMultiplierSound().Evaluate(value));
}

void SoundManager::SetMusicVolume(float value) {
    if (!_soundsConfig) {
        engine::Log::Error("SoundManager: MusicVolume was set before Inject");
        return;
    }
    SetParameter(kMusicVolumeName, _soundsConfig->CurveMultiplierMusic().Evaluate(value));
}

void SoundManager::SetIsSounds(bool value) {
    SetParameter(kMasterVolumeName, value ? kVolumeUnmute : kVolumeMute);
}

// Mutes only the music source; the ambient loop is not affected.
void SoundManager::SetIsMusic(bool value) {
    _audioSourceMusic->SetMute(!value);
}

// Returns null when the gate refuses the clip, so callers must check. The source goes back to use
// by others once it stops playing, so the pointer should not be kept past that. A looping sound
// holds its source until someone stops it through this pointer.
engine::AudioSource* SoundManager::PlaySound(engine::AudioMixerGroup* group, std::string_view clip,
                                             bool loop, float volume) {
    engine::AudioClipPtr passed = PassGate(clip);
    if (!passed) {
        return nullptr;
    }
    engine::AudioSource& source = TakeSource(group);
    source.SetClip(std::move(passed));
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.Play();
    return &source;
}

engine::AudioSource* SoundManager::PlaySound(std::string_view clip, bool loop, float volume) {
    return PlaySound(_mixerSfx, clip, loop, volume);
}

engine::AudioSource* SoundManager::PlaySoundOneShot(engine::AudioMixerGroup* group,
                                                    std::string_view clip, float volumeScale) {
    engine::AudioClipPtr passed = PassGate(clip);
    if (!passed) {
        return nullptr;
    }
    engine::AudioSource& source = TakeSource(group);
    // The clip goes in as a one-shot, so the source's own clip, loop flag and volume are not
    // touched.
    source.PlayOneShot(std::move(passed), volumeScale);
    return &source;
}

engine::AudioSource* SoundManager::PlaySoundOneShot(std::string_view clip, float volumeScale) {
    return PlaySoundOneShot(_mixerSfx, clip, volumeScale);
}

engine::AudioSource* SoundManager::PlayBattleSound(std::string_view clip) {
    return PlaySoundOneShot(_mixerSfx, clip, 1.0f);
}

engine::AudioSource& SoundManager::PlayMusic(std::string_view clip, bool loop, float volume) {
    engine::AudioSource& source = *_audioSourceMusic;
    engine::AudioClipPtr found = FindClip(clip);
    // An unknown clip leaves whatever was playing as it is, and the source is returned all the
    // same.
    if (!found) {
        return source;
    }
    source.SetClip(std::move(found));
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.Play();
    return source;
}

void SoundManager::StopMusic() {
    _audioSourceMusic->Stop();
}

engine::AudioSource& SoundManager::PlayAmbient(std::string_view clip, bool loop, float volume) {
    engine::AudioSource& source = *_audioSourceAmbient;
    engine::AudioClipPtr found = FindClip(clip);
    if (!found) {
        return source;
    }
    // Read before the move below, which empties found.
    const auto length = static_cast<float>(found->Length());
    source.SetClip(std::move(found));
    source.SetLoop(loop);
    source.SetVolume(volume);
    // Starts anywhere in the clip, so a 60-second loop may begin at second 42. The position is set
    // after the clip because it refers to that clip.
    source.SetTime(_ambientStart.Range(0.0f, length));
    source.Play();
    return source;
}

void SoundManager::StopAmbient() {
    _audioSourceAmbient->Stop();
}

engine::AudioMixer& SoundManager::Mixer() const {
    return GetRuntime().Local<engine::AudioSystem>().Mixer();
}

engine::AudioClipPtr SoundManager::FindClip(std::string_view clip) const {
    engine::AudioClipPtr found = GetRuntime().Local<engine::AudioSystem>().Clips().Find(clip);
    if (!found) {
        engine::Log::Error("SoundManager: no audio clip with id '{}'", clip);
    }
    return found;
}

engine::AudioMixerGroup& SoundManager::GroupNamed(const std::string& name,
                                                  std::string_view field) const {
    engine::AudioMixerGroup* group = Mixer().FindGroup(name);
    if (group == nullptr) {
        throw std::invalid_argument(fmt::format(
            "SoundManager::Inject: the mixer has no group '{}' (SoundsConfig.{})", name, field));
    }
    return *group;
}

float SoundManager::ParameterMagnitude(std::string_view name) const {
    // Starts at 0 so that a failed lookup which writes nothing reads as 0 dB; for the master
    // parameter IsSounds takes that as on.
    float volumeDb = 0.0f;
    if (!Mixer().GetFloat(name, volumeDb)) {
        engine::Log::Error("SoundManager: the mixer has no exposed parameter '{}'", name);
    }
    return std::fabs(volumeDb);
}

void SoundManager::SetParameter(std::string_view name, float volumeDb) {
    if (!Mixer().SetFloat(name, volumeDb)) {
        engine::Log::Error("SoundManager: could not set the mixer parameter '{}' to {} dB", name,
                           volumeDb);
    }
}

// Creates only what is missing, so Awake and Inject can both call it, in either order, without
// adding a second pair of sources.
void SoundManager::EnsureLoopSources() {
    const auto makeLoopSource = [this]() -> engine::AudioSource& {
        auto& source = GetGameObject().AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetLoop(true);
        return source;
    };
    if (!_audioSourceMusic) {
        _audioSourceMusic = &makeLoopSource();
    }
    if (!_audioSourceAmbient) {
        _audioSourceAmbient = &makeLoopSource();
    }
}

engine::AudioClipPtr SoundManager::PassGate(std::string_view clip) {
    engine::AudioClipPtr found = FindClip(clip);
    // The lookup comes first, so an unknown id is logged even while sound is off.
    if (!found || !IsSounds()) {
        return nullptr;
    }
    // The guard runs on real time, so pausing or speeding up the game does not loosen it.
    const engine::Time& time = GetRuntime().GetTime();
    // A clip not played before counts as started at time 0. The entry is keyed by clip id alone,
    // so PlaySound and PlaySoundOneShot share one guard per clip, whatever the group.
    double& lastStart = _clipTriggerTime.try_emplace(found->Id(), 0.0).first->second;
    if (time.RealtimeSinceStartup() - lastStart <= kTooFast) {
        return nullptr;
    }
    // Only an accepted start moves the time, so a rapid stream of requests is thinned and not
    // silenced. If kTooFast were 0.1, a start at 5.00 would refuse 5.06 but let 5.12 through.
    lastStart = time.RealtimeSinceStartup();
    return found;
}

// Finds an idle source or makes a new one. It does not mark the source as taken: the caller has to
// start it before the next call, or the same one is handed out again.
engine::AudioSource& SoundManager::TakeSource(engine::AudioMixerGroup* group) {
    engine::AudioMixerGroup* output = group != nullptr ? group : _mixerSfx;
    for (const engine::Ref<engine::AudioSource>& pooled : _poolAudioSources) {
        // A reference is empty once its source's object has been destroyed, so such entries are
        // passed over. Matching the output means a pooled source never has to change its group.
        if (pooled && !pooled->IsPlaying() && pooled->OutputAudioMixerGroup() == output) {
            return *pooled;
        }
    }
    engine::SceneManager& scenes = GetRuntime().Scenes();
    // New sources belong to the active scene; the persistent scene is used only when there is
    // none.
    engine::Scene* scene = scenes.GetActiveScene();
    if (scene == nullptr) {
        scene = &scenes.PersistentScene();
    }
    const std::string groupName = output != nullptr ? output->Name() : std::string();
    engine::GameObject& object = scene->CreateObject(std::string(kPooledSourcePrefix) + groupName);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetOutputAudioMixerGroup(output);
    source.SetPlayOnAwake(false);
    source.SetLoop(false);
    _poolAudioSources.emplace_back(&source);
    return source;
}

}  // namespace Vesk
