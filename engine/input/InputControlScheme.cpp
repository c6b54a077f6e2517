/*
 * Reads a control scheme from JSON, checking its name and each device path as it goes.
 */
#include "engine/input/InputControlScheme.h"

#include "engine/input/InputControlPath.h"

namespace engine {

InputControlScheme InputControlScheme::FromJson(const JsonReader& reader) {
    InputControlScheme scheme;
    scheme.name = reader.Required<std::string>("name");
    if (scheme.name.empty()) {
        reader.Child("name").Fail("a control scheme needs a name");
    }
    // The name is checked first because it stands in for a missing group; bindings refer to the
    // scheme by this group.
    scheme.bindingGroup = reader.Optional<std::string>("bindingGroup", scheme.name);
    if (!reader.Has("devices")) {
        return scheme;
    }
    for (const JsonReader& entry : reader.Array("devices")) {
        DeviceRequirement device{
            .devicePath = entry.Required<std::string>("devicePath"),
            .isOptional = entry.Optional<bool>("isOptional", false),
            .isOR = entry.Optional<bool>("isOR", false),
        };
        // The entry's own reader reports the failure, so the error points at the offending device.
        if (!IsKnownDevice(device.devicePath)) {
            entry.Child("devicePath").Fail("unknown device \"" + device.devicePath + "\"");
        }
        scheme.devices.push_back(std::move(device));
    }
    return scheme;
}

}  // namespace engine
