/*
 * Checks which currencies a saved level makes available for a round. The drop-level tests build a
 * RewardWorld, call Select and compare the result with the list kept in the shared selected
 * object, so content and order must match in both. The last test covers construction with null
 * services.
 */
#include "RewardWorld.h"

#include <gtest/gtest.h>

#include "game/Utility/ArgumentNullError.h"

namespace {

using namespace reward_testing;

// The expected results run Rubin, Emerald, Gold, so the order of these rows has no influence on
// them.
const std::vector<std::pair<TypeResource, Row>> kDropLevels{
    {TypeResource::Gold, {.minWin = 50, .dropLevel = -1}},
    {TypeResource::Rubin, {.minWin = 10, .dropLevel = 2}},
    {TypeResource::Emerald, {.minWin = 5, .dropLevel = 9}},
};

struct SelectCase {
    int level;
    std::vector<TypeResource> expected;
};

class SelectTest : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectTest, TakesRubinEmeraldGoldFromTheirDropLevels) {
    RewardWorld world(kDropLevels, GetParam().level);

    EXPECT_EQ(world.selector->Select(), GetParam().expected);
    EXPECT_EQ(world.selected->GetTypes(), GetParam().expected);
}

// A drop level is an inclusive bound: Rubin (2) is left out at level 1 and taken at level 2.
// Gold's -1 lies below level 0, so it is in each case.
INSTANTIATE_TEST_SUITE_P(
    Levels, SelectTest,
    ::testing::Values(SelectCase{0, {TypeResource::Gold}}, SelectCase{1, {TypeResource::Gold}},
                      SelectCase{2, {TypeResource::Rubin, TypeResource::Gold}},
                      SelectCase{
                          9, {TypeResource::Rubin, TypeResource::Emerald, TypeResource::Gold}}));

TEST(CurrencySelectorTest, ASecondChoiceAddsNoDuplicate) {
    RewardWorld world(kDropLevels, 9);
    (void)world.selector->Select();
    (void)world.selector->Select();

    EXPECT_EQ(world.selected->GetTypes(),
              (std::vector{TypeResource::Rubin, TypeResource::Emerald, TypeResource::Gold}));
}

TEST(CurrencySelectorTest, TheFirstMissingServiceIsNamed) {
    RewardWorld world(kDropLevels);
    const auto nameOf = [](auto make) {
        try {
            make();
        } catch (const Vesk::Utility::ArgumentNullError& error) {
            return error.ParamName();
        }
        return std::string("no error");
    };
    // Each call passes one more valid service, so the reported name moves to the next null
    // argument.
    EXPECT_EQ(nameOf([] { RoundReward::CurrencySelector(nullptr, nullptr, nullptr); }),
              "selectedCurrencyController");
    EXPECT_EQ(nameOf([&] { RoundReward::CurrencySelector(world.selected, nullptr, nullptr); }),
              "roundRewardConfig");
    EXPECT_EQ(nameOf([&] { RoundReward::CurrencySelector(world.selected, world.config, nullptr); }),
              "generalManager");
}

}  // namespace
