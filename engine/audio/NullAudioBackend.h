#pragma once
// The silent backend: records every voice started, stopped or re-levelled so tests (and headless
// runs) can read what would have been heard.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

struct AudioPlayRecord {
    VoiceId voice = 0;
    std::string clipId;
    std::string group;
    float volume = 1.0f;
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    double offset = 0.0;
    double time = 0.0;
};

class NullAudioBackend final : public IAudioBackend {
public:
    [[nodiscard]] std::string_view Name() const override { return "null"; }
    // In the order played.
    [[nodiscard]] const std::vector<AudioPlayRecord>& Played() const { return _played; }
    [[nodiscard]] const std::vector<VoiceId>& Stopped() const { return _stopped; }
    // The voice's gain as last set (at play or since); 0 for an unknown voice.
    [[nodiscard]] float GainOf(VoiceId voice) const;

    void Play(VoiceId voice, const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    void Clear();

private:
    std::vector<AudioPlayRecord> _played;
    std::vector<VoiceId> _stopped;
    std::unordered_map<VoiceId, float> _gains;
};

}  // namespace engine
