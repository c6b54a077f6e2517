/*
 * Keeps a mixer's groups and reaches their volumes by group or parameter name. The constructor
 * puts the master group first, and every later group needs a parent already in this mixer, so the
 * groups form one tree with parents stored before children. SetFloat and Apply both write through
 * SetVolume, which clamps and raises the change event. Parameters hold plain group pointers; these
 * stay valid because each group has its own allocation and is not removed while the mixer lives.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

// 0 dB gives 1, 20 dB gives 10 and -20 dB gives 0.1. At the floor the formula would still give
// 0.0001, so silence is a case of its own.
float AudioMixer::DbToGain(float volumeDb) {
    return volumeDb <= kMinVolumeDb ? 0.0f : std::pow(10.0f, volumeDb / 20.0f);
}

AudioMixer::AudioMixer() {
    _groups.push_back(
        std::make_unique<AudioMixerGroup>(*this, std::string(kMasterGroupName), nullptr));
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_groups, [name](const auto& g) { return g->Name() == name; });
    return found == _groups.end() ? nullptr : found->get();
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
    std::vector<AudioMixerGroup*> groups;
    groups.reserve(_groups.size());
    for (const auto& group : _groups) {
        groups.push_back(group.get());
    }
    return groups;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const auto found = _parameters.find(std::string(name));
    if (found == _parameters.end()) {
        return false;
    }
    // Asked from the group rather than kept per parameter, so two parameters exposed on one group
    // agree.
    value = found->second->VolumeDb();
    return true;
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup& parent) {
    if (&parent.Mixer() != this) {
        throw std::invalid_argument("mixer group '" + name + "': its parent '" + parent.Name() +
                                    "' belongs to another mixer");
    }
    if (FindGroup(name) != nullptr) {
        throw std::invalid_argument("mixer group '" + name + "' already exists");
    }
    _groups.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(name), &parent));
    return *_groups.back();
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
    if (&group.Mixer() != this) {
        throw std::invalid_argument("exposed parameter '" + parameter + "': group '" +
                                    group.Name() + "' belongs to another mixer");
    }
    _parameters.insert_or_assign(std::move(parameter), &group);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const auto found = _parameters.find(std::string(name));
    if (found == _parameters.end()) {
        return false;
    }
    // std::clamp would let NaN through, since every ordered comparison with it is false.
    if (std::isnan(value)) {
        Log::Warning("Mixer parameter '{}' ignores a value that is not a number", name);
        return false;
    }
    SetVolume(*found->second, value);
    return true;
}

// Groups are added as they are read, so a parent must exist already or come earlier in the list.
// Entries take effect one by one: those before one that throws stay applied.
void AudioMixer::Apply(const AudioMixerConfig& config) {
    for (const AudioMixerConfig::Group& entry : config.groups) {
        AudioMixerGroup* group = FindGroup(entry.name);
        if (group == nullptr) {
            AudioMixerGroup* parent = FindGroup(entry.parent);
            if (parent == nullptr) {
                throw std::invalid_argument("mixer group '" + entry.name + "': unknown parent '" +
                                            entry.parent + "'");
            }
            group = &AddGroup(entry.name, *parent);
        } else if ((group->Parent() == nullptr ? "" : group->Parent()->Name()) != entry.parent) {
            // The master compares as having an empty parent name, so its entry must leave the
            // parent empty.
            throw std::invalid_argument("mixer group '" + entry.name +
                                        "' already exists under another parent");
        }
        SetVolume(*group, entry.volume);
    }
    // Runs after the groups, so a parameter can name one that this config has just added.
    for (const auto& [parameter, groupName] : config.exposedParameters) {
        AudioMixerGroup* group = FindGroup(groupName);
        if (group == nullptr) {
            throw std::invalid_argument("exposed parameter '" + parameter + "': unknown group '" +
                                        groupName + "'");
        }
        ExposeVolume(parameter, *group);
    }
}

// The event follows the stored value, and is raised even when the clamped volume equals the old
// one.
void AudioMixer::SetVolume(AudioMixerGroup& group, float volumeDb) {
    group._volumeDb = std::clamp(volumeDb, kMinVolumeDb, kMaxVolumeDb);
    _changed.Invoke();
}

}  // namespace engine
