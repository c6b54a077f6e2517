// The reward timers' stored text: ISO-8601 local time to the millisecond, and what is refused.

#include "game/Data/LocalDateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;
using Vesk::Brimholds::Data::FormatLocalDateTime;
using Vesk::Brimholds::Data::LocalDateTime;
using Vesk::Brimholds::Data::ParseLocalDateTime;

// Builds a local time straight from the calendar date, with no time zone lookup, so results do not
// depend on the machine's zone.
LocalDateTime At(year_month_day date, milliseconds sinceMidnight) {
    return LocalDateTime{local_days{date} + sinceMidnight};
}

TEST(LocalDateTimeTest, FormatsAndReadsBackToTheMillisecond) {
    const std::vector<std::pair<LocalDateTime, std::string>> cases{
        {At(year{2024} / 5 / 15, 12h + 1min), "2024-05-15T12:01:00.000"},
        {At(year{2024} / 2 / 29, 23h + 59min + 59s + 999ms), "2024-02-29T23:59:59.999"},
        {At(year{1} / 1 / 1, 0ms), "0001-01-01T00:00:00.000"},
        {At(year{1999} / 12 / 31, 7ms), "1999-12-31T00:00:00.007"},
    };
    // Each row is checked in both directions. The rows cover a leap day, the last millisecond of a
    // day, a year padded to four digits and 7 ms padded to 007.
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(FormatLocalDateTime(time), text);
        EXPECT_EQ(ParseLocalDateTime(text), time) << text;
    }
}

TEST(LocalDateTimeTest, ReadsFractionsOfOneToSevenDigits) {
    const LocalDateTime second = At(year{2024} / 1 / 2, 3h + 4min + 5s);
    EXPECT_EQ(ParseLocalDateTime("2024-01-02T03:04:05"), second);
    // Digits are decimal places, so .5 means 500 ms and not 5. Seven digits are accepted, but
    // .1234567 leaves 123 ms.
    EXPECT_EQ(ParseLocalDateTime("2024-01-02T03:04:05.5"), second + 500ms);
    EXPECT_EQ(ParseLocalDateTime("2024-01-02T03:04:05.1234567"), second + 123ms);
}

TEST(LocalDateTimeTest, RefusesTextThatIsNoLocalTime) {
    // Dates are checked against the calendar: 29 February is refused in 2023, though the test
    // above reads it in 2024. The text must match to its end, so a zone letter or a stray x is
    // refused. A dot needs one to seven digits after it.
    for (const std::string text :
         {"", "2024-01-02", "2024-01-02 03:04:05", "2024-13-01T00:00:00", "2024-02-30T00:00:00",
          "2023-02-29T00:00:00", "2024-01-02T24:00:00", "2024-01-02T03:60:00",
          "2024-01-02T03:04:60", "2024-01-02T03:04:05.", "2024-01-02T03:04:05.12345678",
          "2024-01-02T03:04:05Z", "2024-01-02T03:04:05.1x", "20x4-01-02T03:04:05"}) {
        EXPECT_EQ(ParseLocalDateTime(text), std::nullopt) << text;
    }
}

}  // namespace
