#pragma once
// Which bindings of an asset drive its actions: those its binding mask matches (all without one)
// whose device is among the devices the asset is limited to (every device without a list).

#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputBinding.h"

namespace engine {

struct InputBindingFilter {
    const std::optional<InputBinding>& mask;
    // Device paths such as "<Keyboard>" or "<Touchscreen>"; "<Pointer>" bindings follow any
    // pointer device in the list.
    const std::optional<std::vector<std::string>>& devices;

    // A binding whose path names no device (a composite's head) passes the device test.
    [[nodiscard]] bool Allows(const InputBinding& binding) const;
};

}  // namespace engine
