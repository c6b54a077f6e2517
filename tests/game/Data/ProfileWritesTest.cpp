// What the profile writes: unit upgrades, the level, the tutorial and battle-speed steps, the
// reward timers and the reset of progress, each saved at once and read back by the next run.

#include "ProfileWorld.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

namespace {

using nlohmann::json;
using profile_testing::ProfileWorld;
using profile_testing::SaveText;
using saves_testing::SaveFolder;
using Vesk::TimerType;
using namespace std::chrono_literals;

// Units are stored as pairs, with the unit's id in x and its level in y. Repeated upgrades of one
// unit must raise y in place, so three calls for unit 5 leave one pair of 5 and 3, not three
// pairs.
TEST(ProfileWritesTest, AUnitUpgradeAddsOneEntryAndRaisesItsLevel) {
    SaveFolder folder;
    ProfileWorld world(folder);
    const auto profile = world.MakeProfile();

    for (int expected = 1; expected <= 3; ++expected) {
        profile->AddUnitLevel(5);
        EXPECT_EQ(profile->GetUnitLevel(5), expected);
    }
    // A unit with no entry reads as level 0, and the file still lists unit 5 alone.
    EXPECT_EQ(profile->GetUnitLevel(6), 0);
    EXPECT_EQ(folder.OnDisk()["General"]["value"]["Units"], json::parse(R"([{"x": 5, "y": 3}])"));
}

TEST(ProfileWritesTest, TheLevelIsSavedOnlyWhenItChanges) {
    SaveFolder folder;
    ProfileWorld world(folder);
    const auto profile = world.MakeProfile();
    // Making the profile may itself write to the file, so the count is taken after it and the
    // checks below see the setter's writes alone.
    const int writesAfterLoad = world.writes;

    // A fresh profile already stands at level 0, so this call changes nothing.
    profile->SetCurrentLevel(0);
    EXPECT_EQ(world.writes, writesAfterLoad);

    profile->SetCurrentLevel(9);
    EXPECT_EQ(world.writes, writesAfterLoad + 1);
    EXPECT_EQ(folder.OnDisk()["General"]["value"]["CurrentLevel"], 9);
    EXPECT_EQ(profile->GetNameEnvironmentView(), "EGYPT");
}

TEST(ProfileWritesTest, StepsAreStoredAsBareValuesAndReadByTheNextRun) {
    SaveFolder folder;
    {
        // The inner block destroys the first world before the second opens the same folder, so the
        // values read at the end can only come from the file.
        ProfileWorld firstRun(folder);
        const auto profile = firstRun.MakeProfile();
        profile->SetTutorialStep(4);
        profile->SetCurrentIndexSpeedMultiplier(2);
        EXPECT_EQ(profile->GetCurrentStepTutorial(), 4);
        EXPECT_EQ(folder.OnDisk()["CurrentStepSave"]["value"], 4);
        EXPECT_EQ(folder.OnDisk()["KeyIndexSpeedGameMultiplier"]["value"], 2);
    }
    ProfileWorld secondRun(folder);
    const auto profile = secondRun.MakeProfile();
    EXPECT_EQ(profile->GetCurrentStepTutorial(), 4);
    EXPECT_EQ(profile->GetCurrentIndexSpeedMultiplier(), 2);
}

TEST(ProfileWritesTest, ARewardTimerCountsDownToTheStoredTime) {
    SaveFolder folder;
    ProfileWorld world(folder);
    const auto profile = world.MakeProfile();
    // A timer that was not set reads as exactly 0.
    EXPECT_EQ(profile->GetRewardTimer(TimerType::RewardGems), 0.0f);

    // The getter returns the stored moment minus the current one, in seconds. The world's clock
    // starts at 12:00:00, so 60 s ahead is stored as 12:01:00.000.
    profile->SetRewardGemsTimer(world.now + 60s, TimerType::RewardGems);
    EXPECT_FLOAT_EQ(profile->GetRewardTimer(TimerType::RewardGems), 60.0f);
    EXPECT_EQ(profile->GetRewardTimer(TimerType::RewardSkill), 0.0f);
    EXPECT_EQ(folder.OnDisk()["RewardGemsTimer"]["value"], "2024-05-15T12:01:00.000");

    // The difference isn't cut off at 0: 60 s ahead minus 70 s passed gives -10.
    world.now += 70s;
    EXPECT_FLOAT_EQ(profile->GetRewardTimer(TimerType::RewardGems), -10.0f);

    // Fractions of a second survive the round trip through the stored text.
    profile->SetRewardGemsTimer(world.now + 1500ms, TimerType::RewardSkill);
    EXPECT_FLOAT_EQ(profile->GetRewardTimer(TimerType::RewardSkill), 1.5f);
}

TEST(ProfileWritesTest, ATypeWithoutATimerStoresNothingAndReadsFarInThePast) {
    SaveFolder folder;
    ProfileWorld world(folder);
    const auto profile = world.MakeProfile();
    const std::string before = folder.Text();

    profile->SetRewardGemsTimer(world.now, TimerType::None);

    EXPECT_EQ(folder.Text(), before);
    // 2024 years back, give or take a few days.
    const float yearsBack = -profile->GetRewardTimer(TimerType::None) / (365.2425f * 86400.0f);
    // Counted from the start of year 1, 15 May 2024 at noon is 2023 full years and 135.5 days:
    // 2023 + 135.5 / 365.24 = 2023.37. The tolerance of 0.01 year is about 3.7 days.
    EXPECT_NEAR(yearsBack, 2023.37f, 0.01f);
}

TEST(ProfileWritesTest, ResetSaveDeletesOnlyTheProgressRecord) {
    SaveFolder folder;
    {
        ProfileWorld firstRun(folder);
        const auto profile = firstRun.MakeProfile();
        profile->SetCurrentLevel(9);
        firstRun.wallet->Add(Vesk::TypeResource::Gold, 30);

        profile->ResetSave();

        // The record leaves the file at once while the profile in memory keeps level 9. The reset
        // shows only in a profile made afterwards, and the gold lives in another record, so it
        // survives.
        EXPECT_FALSE(folder.OnDisk().contains("General"));
        EXPECT_EQ(profile->GetCurrentLevel(), 9);
    }
    ProfileWorld secondRun(folder);
    const auto profile = secondRun.MakeProfile();
    EXPECT_EQ(profile->GetCurrentLevel(), 0);
    EXPECT_EQ(secondRun.wallet->Get(Vesk::TypeResource::Gold), 30);
}

}  // namespace
