/*
 * Hands out voice ids and keeps each voice's group, source volume and end time, from which it
 * works out the one gain the backend is given. Keeping the volume apart from the gain lets a mixer
 * change recompute levels from scratch instead of scaling the last result. An entry stays until
 * Stop, a backend change or the first Play after its end time.
 */
#include "engine/audio/AudioSystem.h"

#include <stdexcept>

#include "engine/audio/SdlAudioBackend.h"

namespace engine {

AudioSystem::AudioSystem() {
    // The backend must be in place before the listener is added, because RefreshGains calls it
    // without a null check.
    SetBackend(std::make_unique<NullAudioBackend>());
    _mixer.Changed().AddListener(this, &AudioSystem::RefreshGains);
}

void AudioSystem::LoadAssets(const Resources& resources) {
    // Read both before changing anything, so a bad file leaves the system as it was.
    const auto mixer = resources.Load<AudioMixerConfig>(kMixerAsset);
    AudioClipLibrary clips = resources.Load<AudioClipLibrary>(kClipsAsset);
    _mixer.Apply(mixer);
    for (const std::string& id : clips.Ids()) {
        _clips.Add(clips.Get(id));
    }
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    if (!backend) {
        throw std::invalid_argument("AudioSystem::SetBackend: backend is null");
    }
    if (_backend) {
        for (const auto& [voice, mix] : _voices) {
            _backend->Stop(voice);
        }
    }
    _voices.clear();
    // Taken before the move, which leaves backend empty. The cast gives null for any other backend
    // type.
    _recorder = dynamic_cast<NullAudioBackend*>(backend.get());
    _backend = std::move(backend);
}

bool AudioSystem::UseSdlBackend() {
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open();
    if (!backend) {
        return false;
    }
    SetBackend(std::move(backend));
    return true;
}

VoiceId AudioSystem::Play(PlayRequest request, const AudioMixerGroup* group, double duration) {
    // Ended voices are cleared only here, so VoiceCount can include them until the next Play.
    ForgetEnded(request.time);
    const VoiceId voice = _nextVoice++;
    request.group = group == nullptr ? std::string() : group->Name();
    request.gain = GainOf(group, request.volume);
    _voices[voice] = Voice{group, request.volume, request.time + duration};
    _backend->Play(voice, request);
    return voice;
}

void AudioSystem::Stop(VoiceId voice) {
    // Unknown ids are ignored, so a source may stop a voice that has already ended and been
    // forgotten.
    if (_voices.erase(voice) > 0) {
        _backend->Stop(voice);
    }
}

void AudioSystem::SetVoiceMix(VoiceId voice, const AudioMixerGroup* group, float volume) {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) {
        return;
    }
    found->second.group = group;
    found->second.volume = volume;
    _backend->SetGain(voice, GainOf(group, volume));
}

float AudioSystem::GainOf(const AudioMixerGroup* group, float volume) {
    return group == nullptr ? volume : volume * group->EffectiveGain();
}

void AudioSystem::ForgetEnded(double now) {
    std::erase_if(_voices, [now](const auto& entry) { return entry.second.endTime <= now; });
}

void AudioSystem::RefreshGains() {
    for (const auto& [voice, mix] : _voices) {
        _backend->SetGain(voice, GainOf(mix.group, mix.volume));
    }
}

}  // namespace engine
