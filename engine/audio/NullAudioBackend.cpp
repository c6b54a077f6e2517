/*
 * Playback requests become records in memory: a play appends a copied record and sets the voice's
 * gain, a stop appends its id, and re-levelling edits the gain alone.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

float NullAudioBackend::GainOf(VoiceId voice) const {
    const auto found = _gains.find(voice);
    return found == _gains.end() ? 0.0f : found->second;
}

void NullAudioBackend::Play(VoiceId voice, const PlayRequest& request) {
    _gains[voice] = request.gain;
    _played.push_back({
        .voice = voice,
        .clipId = request.clip ? request.clip->Id() : std::string(),
        .group = request.group,
        .volume = request.volume,
        .gain = request.gain,
        .pitch = request.pitch,
        .loop = request.loop,
        .oneShot = request.oneShot,
        .offset = request.offset,
        .time = request.time,
    });
}

// The gain entry stays, so GainOf still answers for a stopped voice until Clear.
void NullAudioBackend::Stop(VoiceId voice) {
    _stopped.push_back(voice);
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
    // Looking the voice up first keeps a never-played voice from gaining an entry.
    if (const auto found = _gains.find(voice); found != _gains.end()) {
        found->second = gain;
    }
}

void NullAudioBackend::Clear() {
    _played.clear();
    _stopped.clear();
    _gains.clear();
}

}  // namespace engine
