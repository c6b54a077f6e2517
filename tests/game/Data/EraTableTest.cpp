// The era arithmetic of the profile: which era a level falls into, its name, its length and the
// level's place within it.

#include "ProfileWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using profile_testing::ProfileWorld;
using profile_testing::SaveText;
using saves_testing::SaveFolder;

// The era and levelInEra count from zero, while threshold is the era's length in levels.
struct EraRow {
    int level;
    int era;
    std::string name;
    int threshold;
    int levelInEra;
};

class EraTableTest : public ::testing::TestWithParam<EraRow> {};

TEST_P(EraTableTest, TheSavedLevelGivesItsEra) {
    const EraRow& row = GetParam();
    SaveFolder folder;
    // The level goes in through the save text, so the getters are tested on a loaded value and not
    // on one set in memory.
    folder.Open(
        SaveText({{"General", R"({"CurrentVersion": 1, "CurrentLevel": )" +
                                  std::to_string(row.level) + R"(, "Seed": 100, "Units": []})"}}));
    ProfileWorld world(folder);
    const auto profile = world.MakeProfile();

    EXPECT_EQ(profile->GetCurrentLevel(), row.level);
    EXPECT_EQ(profile->GetIndexEnvironmentView(), row.era);
    // Asking by explicit level must agree with asking for the current one.
    EXPECT_EQ(profile->GetIndexEnvironmentView(row.level), row.era);
    EXPECT_EQ(profile->GetNameEnvironmentView(), row.name);
    EXPECT_EQ(profile->GetThresholdEnvironmentView(), row.threshold);
    EXPECT_EQ(profile->GetCurrentLevelFromEnvironment(), row.levelInEra);
}

// Eras begin at levels 0, 8, 16 and 24, so level 23 is place 23 - 16 = 7 in MEDIEVAL and 24 opens
// MODERN. That era has no successor here: its place keeps counting past the threshold of 12, so
// level 50 gives 50 - 24 = 26.
INSTANTIATE_TEST_SUITE_P(
    Levels, EraTableTest,
    ::testing::Values(EraRow{0, 0, "ANCIENT WORLD", 8, 0}, EraRow{7, 0, "ANCIENT WORLD", 8, 7},
                      EraRow{8, 1, "EGYPT", 8, 0}, EraRow{10, 1, "EGYPT", 8, 2},
                      EraRow{23, 2, "MEDIEVAL", 8, 7}, EraRow{24, 3, "MODERN", 12, 0},
                      EraRow{36, 3, "MODERN", 12, 12}, EraRow{40, 3, "MODERN", 12, 16},
                      EraRow{50, 3, "MODERN", 12, 26}));

TEST(EraLookupTest, NamesAndThresholdsByIndexAndTheirBounds) {
    SaveFolder folder;
    ProfileWorld world(folder);
    const auto profile = world.MakeProfile();

    // The two tables differ in length: names run from 0 to 5, thresholds from 0 to 3. Indices 4
    // and 5 therefore have a name but no threshold, and an index outside its table throws instead
    // of being clamped.
    EXPECT_EQ(profile->GetNameEnvironmentView(4), "VIKINGS");
    EXPECT_EQ(profile->GetNameEnvironmentView(5), "SAMURAIS");
    EXPECT_THROW((void)profile->GetNameEnvironmentView(6), std::out_of_range);
    EXPECT_THROW((void)profile->GetNameEnvironmentView(-1), std::out_of_range);

    EXPECT_EQ(profile->GetThresholdEnvironmentView(3), 12);
    EXPECT_THROW((void)profile->GetThresholdEnvironmentView(4), std::out_of_range);
    EXPECT_THROW((void)profile->GetThresholdEnvironmentView(-1), std::out_of_range);
}

}  // namespace
