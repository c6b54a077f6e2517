/*
 * Formats a finite number of seconds as clock text.
 */
#include "game/Core/Extension/ExtensionTimer.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Vesk::ExtensionTimer {

std::string ConvertToMinutesAndSeconds(float seconds) {
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("ConvertToMinutesAndSeconds needs a finite number of seconds");
    }
    // Adding 0 turns a floored -0 into 0.
    const float minutes = std::floor(seconds / 60.0f) + 0.0f;
    // fmod keeps the sign of the input; the minus is written separately so that it does not use up
    // one of the two padded digits.
    const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    return fmt::format("{:.0f}:{}{:02}", minutes, rest < 0 ? "-" : "", std::abs(rest));
}

}  // namespace Vesk::ExtensionTimer
