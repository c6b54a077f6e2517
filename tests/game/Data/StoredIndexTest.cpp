// Numbers the profile reads back from the file are checked: an index below 0 is raised to 0 and
// an unreadable value reads as absent, each with a log line, and the stored text is left as it
// was where the profile does not own the record.

#include "ProfileWorld.h"

#include "engine/core/Log.h"
#include "game/Data/TimerType.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using profile_testing::ProfileWorld;
using profile_testing::SaveText;
using saves_testing::SaveFolder;
using ProfilePtr = std::shared_ptr<Vesk::Brimholds::Data::PlayerSave>;

// One damaged value and what the profile must make of it. A getter is passed as a function because
// the values are exposed by different methods, one of which needs a unit id.
struct StoredIndex {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    // The save key and its value as raw JSON text, so a stored string carries its own quotes, as
    // "fast" does.
    std::pair<std::string, std::string> entry;
    std::function<int(const ProfilePtr&)> read;
    int expected;
    std::string logLine;
};

class StoredIndexTest : public ::testing::TestWithParam<StoredIndex> {};

// The folder is filled before the world is built on it, and the log capture starts before the
// profile is made, so a warning counts whether it's raised on load or on read.
TEST_P(StoredIndexTest, IsClampedOrReadAsAbsentWithALogLine) {
    const StoredIndex& index = GetParam();
    SaveFolder folder;
    folder.Open(SaveText({index.entry}));
    ProfileWorld world(folder);
    engine::LogCapture log;

    const auto profile = world.MakeProfile();

    EXPECT_EQ(index.read(profile), index.expected);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, index.logLine)) << index.logLine;
}

// The cases cover three outcomes: a negative number becomes 0, text reads as absent and so as 0,
// and a number that is too large becomes the upper bound. That bound, 2147483646, is one below the
// largest 32-bit int, so adding 1 to it still fits. The General cases also check that the message
// names the place inside the record, down to the list index.
INSTANTIATE_TEST_SUITE_P(
    Indices, StoredIndexTest,
    ::testing::Values(
        StoredIndex{
            "NegativeSpeedStep",
            {"KeyIndexSpeedGameMultiplier", "-2"},
            [](const ProfilePtr& p) { return p->GetCurrentIndexSpeedMultiplier(); },
            0,
            R"(Save key "KeyIndexSpeedGameMultiplier" is -2 in the save file, below 0; using 0)"},
        StoredIndex{"UnreadableSpeedStep",
                    {"KeyIndexSpeedGameMultiplier", R"("fast")"},
                    [](const ProfilePtr& p) { return p->GetCurrentIndexSpeedMultiplier(); },
                    0,
                    R"(Save key "KeyIndexSpeedGameMultiplier" holds "fast", not a whole number)"},
        StoredIndex{"HugeSpeedStep",
                    {"KeyIndexSpeedGameMultiplier", "5000000000"},
                    [](const ProfilePtr& p) { return p->GetCurrentIndexSpeedMultiplier(); },
                    2147483646,
                    "is 5000000000 in the save file, above 2147483646; using 2147483646"},
        StoredIndex{"NegativeTutorialStep",
                    {"CurrentStepSave", "-1"},
                    [](const ProfilePtr& p) { return p->GetCurrentStepTutorial(); },
                    0,
                    R"(Save key "CurrentStepSave" is -1 in the save file, below 0; using 0)"},
        StoredIndex{"NegativeLevel",
                    {"General", R"({"CurrentVersion": 1, "CurrentLevel": -5})"},
                    [](const ProfilePtr& p) { return p->GetCurrentLevel(); },
                    0,
                    "General.CurrentLevel is -5 in the save file, below 0; using 0"},
        StoredIndex{"NegativeUnitLevel",
                    {"General", R"({"CurrentVersion": 1, "Units": [{"x": 3, "y": -4}]})"},
                    [](const ProfilePtr& p) { return p->GetUnitLevel(3); },
                    0,
                    "General.Units[0].y is -4 in the save file, below 0; using 0"}),
    [](const ::testing::TestParamInfo<StoredIndex>& info) { return info.param.name; });

// The two values fail in different ways: the first isn't a date at all, the second has the right
// shape but names 30 February, a day that doesn't exist. Both must read as 0, the same as a timer
// that was not set.
TEST(StoredTimerTest, AnUnreadableTimerReadsAsNotSetAndStaysInTheFile) {
    SaveFolder folder;
    folder.Open(SaveText({{"RewardGemsTimer", R"("next tuesday")"},
                          {"RewardSkillTimer", R"("2024-02-30T10:00:00")"}}));
    ProfileWorld world(folder);
    engine::LogCapture log;

    const auto profile = world.MakeProfile();

    EXPECT_EQ(profile->GetRewardTimer(Vesk::TimerType::RewardGems), 0.0f);
    EXPECT_EQ(profile->GetRewardTimer(Vesk::TimerType::RewardSkill), 0.0f);
    // One warning for each of the two timers and no others, so loading and then reading doesn't
    // report the same value twice.
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(
        log.Contains(R"(Save key "RewardGemsTimer" holds "next tuesday", not a date-time)"));
    EXPECT_EQ(folder.OnDisk()["RewardGemsTimer"]["value"], "next tuesday");
}

}  // namespace
