#pragma once
// Clock text for a duration in seconds.

#include <string>

namespace Vesk::ExtensionTimer {

// "minutes:seconds" with two-digit seconds, both floored (125.7 gives "2:05", 59.99 gives
// "0:59"); the seconds keep the sign of the input. Throws std::invalid_argument when not finite.
[[nodiscard]] std::string ConvertToMinutesAndSeconds(float seconds);

}  // namespace Vesk::ExtensionTimer
