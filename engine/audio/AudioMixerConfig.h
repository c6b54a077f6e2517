#pragma once
// The mixer asset: groups under the master group with their resting volumes in dB, and the
// exposed parameters that set a group's volume by name. Validated when read.

#include <string>
#include <utility>
#include <vector>

#include "engine/resources/JsonReader.h"

namespace engine {

struct AudioMixerConfig {
    struct Group {
        std::string name;
        // Empty for the master group.
        std::string parent;
        float volume = 0.0f;
    };

    // Parents come before their children.
    std::vector<Group> groups;
    // Parameter name, group name.
    std::vector<std::pair<std::string, std::string>> exposedParameters;

    static AudioMixerConfig FromJson(const JsonReader& reader);
};

}  // namespace engine
