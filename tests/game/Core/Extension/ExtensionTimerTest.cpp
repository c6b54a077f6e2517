/*
 * Checks the minutes:seconds text, which has no hours part, so 3600 seconds read 60:00.
 */
#include "game/Core/Extension/ExtensionTimer.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vesk::ExtensionTimer::ConvertToMinutesAndSeconds;

TEST(ExtensionTimer, WritesFlooredMinutesAndTwoDigitSeconds) {
    // For -5 the minutes floor to -1 while the seconds keep their own sign, hence -1:-05. NaN has
    // no such text and throws.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "0:00"},   {-0.0f, "0:00"},    {59.99f, "0:59"},   {60.0f, "1:00"},
        {125.7f, "2:05"}, {3599.5f, "59:59"}, {3600.0f, "60:00"}, {-5.0f, "-1:-05"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(ConvertToMinutesAndSeconds(seconds), expected) << seconds;
    }
    EXPECT_THROW((void)ConvertToMinutesAndSeconds(std::numeric_limits<float>::quiet_NaN()),
                 std::invalid_argument);
}

}  // namespace
