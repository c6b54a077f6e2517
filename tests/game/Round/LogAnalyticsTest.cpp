/*
 * Checks that a progression event becomes one info line in the log and, when a file is given, one
 * JSON line appended to it. The file tests pass in a clock that starts at a fixed time, so the
 * written times can be compared exactly. Trouble with the text or the file must not throw or cost
 * the log line.
 */
#include "game/Analytics/LogAnalytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/TempFolder.h"

namespace round_testing {
namespace {

using Vesk::Analytics::LogAnalytics;
using Vesk::Analytics::ProgressionStatus;
using Vesk::Brimholds::Data::LocalClock;
using Vesk::Brimholds::Data::LocalDateTime;

// Built without a file or clock, the analytics writes to the log alone.
TEST(LogAnalyticsTest, EachProgressionEventIsOneInfoLine) {
    engine::LogCapture log;
    LogAnalytics analytics;
    analytics.SendProgressionEvent(ProgressionStatus::Start, "3");
    analytics.SendProgressionEvent(ProgressionStatus::Complete, "3");
    analytics.SendProgressionEvent(ProgressionStatus::Fail, "4");
    EXPECT_EQ(log.Messages(engine::LogLevel::Info),
              (std::vector<std::string>{"Analytics: progression Start 3",
                                        "Analytics: progression Complete 3",
                                        "Analytics: progression Fail 4"}));
}

// 2026-12-27T19:30:00.000 local, one second later at each call.
LocalClock TickingClock() {
    using namespace std::chrono;
    auto next = LocalDateTime{local_days{2026y / December / 27} + hours{19} + minutes{30}};
    // The time is captured by value and advanced inside the closure, so each clock from
    // TickingClock starts again at 19:30:00 and is not affected by calls to another.
    return [next]() mutable {
        const LocalDateTime now = next;
        next += seconds{1};
        return now;
    };
}

// A newline at the end of the file adds no empty entry, so the size of the result equals the
// number of events when each one is written as a single line.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::istringstream text(testing_support::ReadText(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(LogAnalyticsTest, EventsAreAppendedAsJsonLinesInOrderAfterWhatTheFileHeld) {
    testing_support::TempFolder folder;
    const auto file = folder / std::string(LogAnalytics::kEventsFileName);
    // A separate, short-lived instance writes the first line. It does so before the log capture
    // starts, so its info line is not among those expected at the end.
    LogAnalytics(file, TickingClock()).SendProgressionEvent(ProgressionStatus::Start, "3");

    engine::LogCapture log;
    LogAnalytics analytics(file, TickingClock());
    analytics.SendProgressionEvent(ProgressionStatus::Complete, "3");
    analytics.SendProgressionEvent(ProgressionStatus::Fail, "4");

    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    // The first two times are equal because each instance has its own clock. The second instance's
    // next event is a second later, at 19:30:01.
    const std::vector<nlohmann::json> expected = {
        {{"event", "progression"},
         {"status", "Start"},
         {"progression", "3"},
         {"time", "2026-12-27T19:30:00.000"}},
        {{"event", "progression"},
         {"status", "Complete"},
         {"progression", "3"},
         {"time", "2026-12-27T19:30:00.000"}},
        {{"event", "progression"},
         {"status", "Fail"},
         {"progression", "4"},
         {"time", "2026-12-27T19:30:01.000"}},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // Comparing parsed values leaves the order of the keys in the line free.
        EXPECT_EQ(nlohmann::json::parse(lines[i]), expected[i]);
    }
    EXPECT_EQ(log.Messages(engine::LogLevel::Info),
              (std::vector<std::string>{"Analytics: progression Complete 3",
                                        "Analytics: progression Fail 4"}));
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
}

TEST(LogAnalyticsTest, ProgressionTextThatIsNotUtf8StillMakesOneParsableLine) {
    testing_support::TempFolder folder;
    const auto file = folder / std::string(LogAnalytics::kEventsFileName);
    LogAnalytics analytics(file, TickingClock());
    // The byte 0xff never occurs in valid UTF-8, and the JSON library by default throws when it
    // writes such a string. The event must still come out as a line that parses.
    EXPECT_NO_THROW(analytics.SendProgressionEvent(ProgressionStatus::Start, "level \xff"));
    analytics.SendProgressionEvent(ProgressionStatus::Start, "5");

    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("status"), "Start");
    // The broken text must not spoil the line after it.
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("progression"), "5");
}

TEST(LogAnalyticsTest, AnUnwritableEventsFileWarnsOnceAndKeepsTheLogLine) {
    testing_support::TempFolder folder;
    // The first path lies in a folder that does not exist, and the second is itself a folder, so
    // neither can be opened for writing.
    const std::vector<std::filesystem::path> unwritable = {
        folder / "missing" / std::string(LogAnalytics::kEventsFileName),
        folder.Path(),
    };
    for (const auto& file : unwritable) {
        SCOPED_TRACE(file.string());
        engine::LogCapture log;
        LogAnalytics analytics(file, TickingClock());
        EXPECT_NO_THROW(analytics.SendProgressionEvent(ProgressionStatus::Fail, "7"));
        EXPECT_EQ(log.Messages(engine::LogLevel::Info),
                  std::vector<std::string>{"Analytics: progression Fail 7"});
        const std::vector<std::string> warnings = log.Messages(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // The warning has to name the path that could not be written.
        EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
    }
    // The failed write must not create the folder on the way.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
}  // namespace round_testing
