/*
 * Reads the mixer's groups and exposed parameters from JSON and reports a bad name at the entry
 * that holds it. Groups are checked against those read so far, which puts parents before children,
 * the order AudioMixer::Apply needs to add them in one pass. Parameters come last, against the
 * full list of groups.
 */
#include "engine/audio/AudioMixerConfig.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {

// The master counts as declared even when it is not listed, since every mixer starts with that
// group.
bool Declared(const std::vector<AudioMixerConfig::Group>& groups, const std::string& name) {
    return name == AudioMixer::kMasterGroupName ||
           std::ranges::any_of(groups, [&name](const auto& group) { return group.name == name; });
}

}  // namespace

AudioMixerConfig AudioMixerConfig::FromJson(const JsonReader& reader) {
    AudioMixerConfig config;
    for (const JsonReader& entry : reader.Array("groups")) {
        Group group;
        group.name = entry.Required<std::string>("name");
        if (group.name.empty()) {
            entry.Child("name").Fail("a group needs a name");
        }
        // The master is left out because Declared is true for it from the start, so its first
        // entry would already count as a repeat.
        if (group.name != AudioMixer::kMasterGroupName && Declared(config.groups, group.name)) {
            entry.Child("name").Fail("the group \"" + group.name + "\" is declared twice");
        }
        if (group.name == AudioMixer::kMasterGroupName) {
            if (entry.Has("parent")) {
                entry.Child("parent").Fail("the master group has no parent");
            }
        } else {
            group.parent = entry.Required<std::string>("parent");
            // The group joins the list only at the end of the loop, so one that names itself as
            // parent fails too.
            if (!Declared(config.groups, group.parent)) {
                entry.Child("parent").Fail("unknown parent group \"" + group.parent +
                                           "\" (parents come before their children)");
            }
        }
        group.volume = entry.Optional<float>("volume", 0.0f, AudioMixer::kMinVolumeDb,
                                             AudioMixer::kMaxVolumeDb);
        config.groups.push_back(std::move(group));
    }
    if (reader.Has("exposedParameters")) {
        for (const auto& [parameter, target] : reader.Child("exposedParameters").Members()) {
            std::string group = target.As<std::string>();
            if (!Declared(config.groups, group)) {
                target.Fail("unknown group \"" + group + "\"");
            }
            config.exposedParameters.emplace_back(parameter, std::move(group));
        }
    }
    return config;
}

}  // namespace engine
