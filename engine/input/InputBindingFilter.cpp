/*
 * Decides whether a binding may drive its action, testing the mask first and then the device its
 * path starts with.
 */
#include "engine/input/InputBindingFilter.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kPointer = "<Pointer>";
constexpr std::array<std::string_view, 3> kPointerDevices{"<Pointer>", "<Mouse>", "<Touchscreen>"};

// "<Mouse>" of "<Mouse>/position"; empty when the path names no device.
std::string_view DeviceOf(std::string_view path) {
    const std::size_t close = path.find('>');
    return path.starts_with('<') && close != std::string_view::npos ? path.substr(0, close + 1)
                                                                    : std::string_view();
}

}  // namespace

bool InputBindingFilter::Allows(const InputBinding& binding) const {
    if (mask && !binding.Matches(*mask)) {
        return false;
    }
    const std::string_view device = DeviceOf(binding.path);
    // An absent list allows every device, but a present, empty one rejects each path that names a
    // device.
    if (!devices || device.empty()) {
        return true;
    }
    // The widening goes one way: "<Pointer>" passes when the list holds "<Mouse>", but "<Mouse>"
    // does not pass on "<Pointer>" alone.
    return std::ranges::any_of(*devices, [device](const std::string& allowed) {
        return allowed == device ||
               (device == kPointer &&
                std::ranges::find(kPointerDevices, allowed) != kPointerDevices.end());
    });
}

}  // namespace engine
