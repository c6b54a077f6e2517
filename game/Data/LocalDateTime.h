#pragma once
// A wall-clock time in the player's time zone, to the millisecond: what the reward timers store,
// as ISO-8601 local text ("2024-05-01T12:34:56.789"). A LocalClock tells the time now; tests
// give one of their own.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Brimholds::Data {

using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;
using LocalClock = std::function<LocalDateTime()>;

// "YYYY-MM-DDTHH:MM:SS.mmm".
[[nodiscard]] std::string FormatLocalDateTime(LocalDateTime time);
// "YYYY-MM-DDTHH:MM:SS" with an optional fraction of 1 to 7 digits (kept to the millisecond);
// nothing for any other text or a date or time that does not exist.
[[nodiscard]] std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);
// The system clock, in the local time zone.
[[nodiscard]] LocalDateTime SystemLocalNow();

}  // namespace Vesk::Brimholds::Data
