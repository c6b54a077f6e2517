#pragma once
// One bus of a mixer: a name, a parent (null for the master group) and a volume in dB. Groups
// belong to their mixer and keep their address for its whole life, so sources may point at them.

#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] AudioMixerGroup* Parent() const { return _parent; }
    // The mixer this group belongs to (where its exposed parameters are set).
    [[nodiscard]] AudioMixer& Mixer() const { return *_mixer; }
    [[nodiscard]] float VolumeDb() const { return _volumeDb; }
    // The product of 10^(dB/20) over this group and its ancestors; 0 when any of them is at the
    // mixer's floor (-80 dB) or below.
    [[nodiscard]] float EffectiveGain() const;

private:
    friend class AudioMixer;

    AudioMixer* _mixer;
    std::string _name;
    AudioMixerGroup* _parent;
    float _volumeDb = 0.0f;
};

}  // namespace engine
