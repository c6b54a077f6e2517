/*
 * Converts local times to fixed-layout text and back, and reads the system clock as local time.
 * The text carries no zone, so it is plain wall-clock time. Parsing checks the layout, then the
 * digits, then the ranges, and answers bad input with an empty optional.
 */
#include "game/Data/LocalDateTime.h"

#include <fmt/format.h>

#include <cstddef>
#include <ctime>

namespace Vesk::Brimholds::Data {

namespace {

using namespace std::chrono;

// The number written with exactly `width` digits at text[at]; nothing when a character there is
// not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
    // Keeps the loop below from reading past the end.
    if (text.size() < at + width) {
        return std::nullopt;
    }
    int number = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

// The milliseconds of a fraction of 1 to 7 digits after the seconds ("" for none).
std::optional<int> FractionMilliseconds(std::string_view fraction) {
    if (fraction.empty()) {
        return 0;
    }
    // The upper limit of 8 is the dot plus seven digits.
    if (fraction.front() != '.' || fraction.size() < 2 || fraction.size() > 8) {
        return std::nullopt;
    }
    const std::string_view digits = fraction.substr(1);
    if (!Digits(digits, 0, digits.size())) {
        return std::nullopt;
    }
    // Pads, then cuts: ".5" becomes "5000", then "500", so 500 ms. Further digits are dropped
    // without rounding: ".1239" gives 123.
    const std::string firstThree = std::string(digits.substr(0, 3)).append(3, '0').substr(0, 3);
    return Digits(firstThree, 0, 3);
}

}  // namespace

std::string FormatLocalDateTime(LocalDateTime time) {
    // Rounds down even before the epoch, so the time of day is never negative.
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
    constexpr std::size_t kSecondsEnd = 19;
    // The length test comes first, which keeps the fixed positions in range.
    if (text.size() < kSecondsEnd || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto yearNumber = Digits(text, 0, 4);
    const auto monthNumber = Digits(text, 5, 2);
    const auto dayNumber = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    const auto millisecond = FractionMilliseconds(text.substr(kSecondsEnd));
    if (!yearNumber || !monthNumber || !dayNumber || !hour || !minute || !second || !millisecond) {
        return std::nullopt;
    }
    const year_month_day date{year{*yearNumber}, month{static_cast<unsigned>(*monthNumber)},
                              day{static_cast<unsigned>(*dayNumber)}};
    // ok() rejects month 13 or 30 February; a leap second of 60 is refused too.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return local_days{date} + hours{*hour} + minutes{*minute} + seconds{*second} +
           milliseconds{*millisecond};
}

LocalDateTime SystemLocalNow() {
    const auto now = system_clock::now();
    const std::time_t since = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&since, &local);
    // tm_gmtoff is the offset east of UTC in seconds: at UTC+2, 7200 is added.
    return LocalDateTime{floor<milliseconds>(now.time_since_epoch()) + seconds{local.tm_gmtoff}};
}

}  // namespace Vesk::Brimholds::Data
