#pragma once
// A control scheme: a name, the binding group its bindings carry and the devices it needs
// (device paths such as "<Touchscreen>" or "<Keyboard>").

#include <string>
#include <vector>

#include "engine/resources/JsonReader.h"

namespace engine {

struct InputControlScheme {
    struct DeviceRequirement {
        std::string devicePath;
        bool isOptional = false;
        bool isOR = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;

    // The binding group defaults to the name; device paths must name a known device.
    static InputControlScheme FromJson(const JsonReader& reader);
};

}  // namespace engine
