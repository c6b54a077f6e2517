/*
 * Multiplies linear gains up the parent chain, so a group at -20 dB under a parent at -20 dB plays
 * at 0.1 x 0.1 = 0.01.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : _mixer(&mixer), _name(std::move(name)), _parent(parent) {}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->_parent) {
        gain *= AudioMixer::DbToGain(group->_volumeDb);
    }
    return gain;
}

}  // namespace engine
