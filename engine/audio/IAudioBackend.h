#pragma once
// Where voices are heard (or recorded). The audio system numbers the voices and works out each
// one's gain (source volume times its group chain); a backend only starts, stops and re-levels.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;

struct PlayRequest {
    AudioClipPtr clip;
    // The output group's name; empty when the source has none.
    std::string group{};
    // The source's volume (times the scale of a one-shot), 0 to 1, 0 when muted.
    float volume = 1.0f;
    // What is heard: volume times the group chain's gain.
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    // Start position in the clip, seconds.
    double offset = 0.0;
    // Real time of the request, seconds since start-up.
    double time = 0.0;
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    [[nodiscard]] virtual std::string_view Name() const = 0;

    virtual void Play(VoiceId voice, const PlayRequest& request) = 0;
    // Unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
};

}  // namespace engine
