#pragma once
// Groups of sound (a tree under "Master") and exposed parameters in dB that set a group's volume
// by name. A group's heard gain is the product of its chain's 10^(dB/20); -80 dB or below is
// silent. Volumes are kept within [-80, 20] dB. Changed is raised after every volume change.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioMixerConfig.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Event.h"

namespace engine {

class AudioMixer {
public:
    static constexpr float kMinVolumeDb = -80.0f;
    static constexpr float kMaxVolumeDb = 20.0f;
    static constexpr std::string_view kMasterGroupName = "Master";

    // 0 at or below kMinVolumeDb, else 10^(dB/20).
    [[nodiscard]] static float DbToGain(float volumeDb);

    // A mixer with only its master group, at 0 dB.
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    [[nodiscard]] AudioMixerGroup& Master() const { return *_groups.front(); }
    // Null for an unknown name.
    [[nodiscard]] AudioMixerGroup* FindGroup(std::string_view name) const;
    [[nodiscard]] std::vector<AudioMixerGroup*> Groups() const;
    // The exposed parameter's value in dB; false (value untouched) for an unknown name.
    bool GetFloat(std::string_view name, float& value) const;
    [[nodiscard]] Event<>& Changed() { return _changed; }

    // Throws std::invalid_argument when the name is taken or the parent is another mixer's.
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup& parent);
    // Names a parameter that sets the group's volume (a parameter names one group).
    void ExposeVolume(std::string parameter, AudioMixerGroup& group);
    // Sets the parameter's group volume, clamped to [-80, 20] dB; false for an unknown name or a
    // value that is not a number (nothing changes then).
    bool SetFloat(std::string_view name, float value);
    // Adds the config's missing groups, sets every listed group's volume and exposes its
    // parameters. A listed group that exists under another parent throws std::invalid_argument.
    void Apply(const AudioMixerConfig& config);

private:
    void SetVolume(AudioMixerGroup& group, float volumeDb);

    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::unordered_map<std::string, AudioMixerGroup*> _parameters;
    Event<> _changed;
};

}  // namespace engine
