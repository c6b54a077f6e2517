#include "engine/input/InputControlScheme.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

namespace {

constexpr std::array<std::string_view, 4> kDevices{"<Keyboard>", "<Mouse>", "<Pointer>",
                                                   "<Touchscreen>"};

}  // namespace

InputControlScheme InputControlScheme::FromJson(const JsonReader& reader) {
    InputControlScheme scheme;
    scheme.name = reader.Required<std::string>("name");
    if (scheme.name.empty()) {
        reader.Child("name").Fail("a control scheme needs a name");
    }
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
        if (std::ranges::find(kDevices, device.devicePath) == kDevices.end()) {
            entry.Child("devicePath").Fail("unknown device \"" + device.devicePath + "\"");
        }
        scheme.devices.push_back(std::move(device));
    }
    return scheme;
}

}  // namespace engine
