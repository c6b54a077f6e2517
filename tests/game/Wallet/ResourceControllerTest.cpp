// The wallet: signed changes kept within [0, 2147483647], the last five changes per currency,
// the change event raised before the save, and every change saved at once.

#include "WalletWorld.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using Vesk::TypeResource;
using wallet_testing::WalletWorld;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Builds a record that holds Rubin alone and no histories, so the other currencies are absent from
// it. The amount goes in as a plain number, which lets a test store a negative one.
std::string RubinRecord(std::int32_t amount) {
    return R"({"CurrentVersion": 2, "Resources": {"Rubin": )" + std::to_string(amount) +
           R"(}, "LastAddedValue": {}})";
}

struct Change {
    std::int32_t held;
    std::int32_t added;
    std::int32_t expected;
};

class WalletArithmeticTest : public ::testing::TestWithParam<Change> {};

// Each change must raise one event carrying the resulting amount, not the difference. The history
// keeps the change as requested even when the amount was clamped: 30 held with -50 added leaves 0,
// yet the history reads -50.
TEST_P(WalletArithmeticTest, StaysWithinZeroAndTheLargestInt) {
    const Change& change = GetParam();
    WalletWorld world(RubinRecord(change.held));
    std::vector<std::pair<std::int32_t, TypeResource>> raised;
    world.wallet->ResChangedEvent().AddListener(
        engine::ListenerKey(&raised, 1),
        [&](std::int32_t amount, TypeResource type) { raised.emplace_back(amount, type); });

    world.wallet->Add(TypeResource::Rubin, change.added);

    EXPECT_EQ(world.wallet->Get(TypeResource::Rubin), change.expected);
    EXPECT_EQ(raised, (std::vector<std::pair<std::int32_t, TypeResource>>{
                          {change.expected, TypeResource::Rubin}}));
    EXPECT_EQ(world.wallet->GetLastAddedValue(TypeResource::Rubin, 1),
              std::vector<std::int32_t>{change.added});
    EXPECT_EQ(world.Stored()["Resources"]["Rubin"], change.expected);
}

// The rows sit on and just past both limits. kMax - 100 plus 101 does not fit in 32 bits and must
// stop at kMax, and kMax plus kMin is -1, which becomes 0. The row that adds 0 shows that an empty
// change is still raised and recorded.
INSTANTIATE_TEST_SUITE_P(Changes, WalletArithmeticTest,
                         ::testing::Values(Change{30, -50, 0}, Change{30, 12, 42},
                                           Change{10, 0, 10}, Change{5, -5, 0},
                                           Change{kMax - 100, 100, kMax},
                                           Change{kMax - 100, 101, kMax}, Change{kMax, kMax, kMax},
                                           Change{0, kMin, 0}, Change{kMax, kMin, 0}));

// Having enough means holding at least the amount asked for, so zero and negative requests pass.
// Gold is absent from the record and counts as 0, so even 1 is too much.
TEST(ResourceControllerTest, HaveComparesWithTheAmountHeld) {
    WalletWorld world(RubinRecord(30));
    EXPECT_TRUE(world.wallet->Have(TypeResource::Rubin, 30));
    EXPECT_TRUE(world.wallet->Have(TypeResource::Rubin, 0));
    EXPECT_TRUE(world.wallet->Have(TypeResource::Rubin, -1));
    EXPECT_FALSE(world.wallet->Have(TypeResource::Rubin, 31));
    EXPECT_FALSE(world.wallet->Have(TypeResource::Gold, 1));
}

TEST(ResourceControllerTest, KeepsTheLastFiveChangesNewestFirstAndStoresThemOldestFirst) {
    WalletWorld world;
    for (std::int32_t value = 1; value <= 6; ++value) {
        world.wallet->Add(TypeResource::Gold, value);
    }

    // Six additions push the 1 out of the history, and asking for 10 returns just the five that
    // remain.
    EXPECT_EQ(world.wallet->GetLastAddedValue(TypeResource::Gold, 10),
              (std::vector<std::int32_t>{6, 5, 4, 3, 2}));
    EXPECT_EQ(world.wallet->GetLastAddedValue(TypeResource::Gold, 2),
              (std::vector<std::int32_t>{6, 5}));
    EXPECT_TRUE(world.wallet->GetLastAddedValue(TypeResource::Gold, 0).empty());
    EXPECT_TRUE(world.wallet->GetLastAddedValue(TypeResource::Rubin, 5).empty());
    EXPECT_EQ(world.Stored()["LastAddedValue"]["Gold"], json::parse("[2, 3, 4, 5, 6]"));
    // The amount is 1 + 2 + 3 + 4 + 5 + 6 = 21: dropping a change from the history does not take
    // it out of the total.
    EXPECT_EQ(world.Stored()["Resources"]["Gold"], 21);
}

TEST(ResourceControllerTest, ANegativeCountOfChangesFails) {
    WalletWorld world;
    try {
        (void)world.wallet->GetLastAddedValue(TypeResource::Rubin, -1);
        // Reached only if the call returns. The try block is used instead of EXPECT_THROW so that
        // the message can be compared too.
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The value cannot be lower than zero");
    }
}

// Stored lists run oldest first, so trimming must take 1 and 2 from the front; the result is then
// read newest first.
TEST(ResourceControllerTest, AStoredHistoryLongerThanFiveKeepsItsNewestValues) {
    WalletWorld world(
        R"({"CurrentVersion": 2, "Resources": {}, "LastAddedValue": {"Blue": [1, 2, 3, 4, 5, 6, 7]}})");
    EXPECT_EQ(world.wallet->GetLastAddedValue(TypeResource::Blue, 10),
              (std::vector<std::int32_t>{7, 6, 5, 4, 3}));
}

TEST(ResourceControllerTest, AStoredRecordWithoutACurrencyReadsItAsZeroAndTheNextAddStoresAll) {
    WalletWorld world(
        R"({"CurrentVersion": 2, "Resources": {"Rubin": 7}, "LastAddedValue": {"Rubin": [7]}})");
    EXPECT_EQ(world.wallet->Get(TypeResource::Emerald), 0);
    EXPECT_TRUE(world.wallet->GetLastAddedValue(TypeResource::Emerald, 5).empty());

    world.wallet->Add(TypeResource::Emerald, 2);

    const json stored = world.Stored();
    // Both maps held one entry before the addition. The save writes the full set of currencies,
    // and Rubin's loaded amount and history must come through unchanged.
    EXPECT_EQ(stored["Resources"].size(), 7u);
    EXPECT_EQ(stored["LastAddedValue"].size(), 7u);
    EXPECT_EQ(stored["Resources"]["Rubin"], 7);
    EXPECT_EQ(stored["LastAddedValue"]["Rubin"], json::parse("[7]"));
    EXPECT_EQ(stored["Resources"]["Emerald"], 2);
    EXPECT_EQ(stored["CurrentVersion"], 2);
}

TEST(ResourceControllerTest, ANegativeStoredAmountReadsAsZeroWithALogLine) {
    WalletWorld world(RubinRecord(-40));
    // The capture starts after the wallet is built and still sees the warning, so the amounts are
    // read on first use and not in the constructor.
    engine::LogCapture log;
    EXPECT_EQ(world.wallet->Get(TypeResource::Rubin), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "ResourceControllerKey.Resources.Rubin is -40 in the save file"));
}

TEST(ResourceControllerTest, ListenersSeeTheNewAmountBeforeTheFileHasIt) {
    WalletWorld world(RubinRecord(10));
    // The wallet cannot hold -1, so a listener that is not called fails the check below.
    std::int32_t seenInWallet = -1;
    json seenInFile;
    world.wallet->ResChangedEvent().AddListener(
        engine::ListenerKey(&world, 1), [&](std::int32_t, TypeResource) {
            seenInWallet = world.wallet->Get(TypeResource::Rubin);
            // Reads the file from inside the event: it still has 10 while the wallet already
            // answers 15. Saving before raising would show 15 here.
            seenInFile = world.Stored()["Resources"];
        });

    world.wallet->Add(TypeResource::Rubin, 5);

    EXPECT_EQ(seenInWallet, 15);
    EXPECT_EQ(seenInFile["Rubin"], 10);
    EXPECT_EQ(world.Stored()["Resources"]["Rubin"], 15);
}

TEST(ResourceControllerTest, ResettingHistoriesReachesTheFileOnlyWithTheNextAdd) {
    WalletWorld world;
    world.wallet->Add(TypeResource::Rubin, 3);
    world.wallet->Add(TypeResource::Gold, 4);

    // This clears the histories in memory and writes nothing, so the file keeps Gold's [4] for
    // now.
    world.wallet->ResetAllLastEddedValue();
    EXPECT_TRUE(world.wallet->GetLastAddedValue(TypeResource::Rubin, 5).empty());
    EXPECT_EQ(world.Stored()["LastAddedValue"]["Gold"], json::parse("[4]"));

    // Saving writes the whole record, so adding Rubin also carries Gold's cleared history to the
    // file.
    world.wallet->Add(TypeResource::Rubin, 8);
    EXPECT_EQ(world.Stored()["LastAddedValue"]["Gold"], json::array());
    EXPECT_EQ(world.Stored()["LastAddedValue"]["Rubin"], json::parse("[8]"));

    // The single reset works the same way: the Gold addition stores Rubin's empty list.
    world.wallet->ResetLastEddedValue(TypeResource::Rubin);
    world.wallet->Add(TypeResource::Gold, 1);
    EXPECT_EQ(world.Stored()["LastAddedValue"]["Rubin"], json::array());
    EXPECT_EQ(world.Stored()["LastAddedValue"]["Gold"], json::parse("[1]"));
}

TEST(ResourceControllerTest, MemoryStaysTheTruthOnceAmountsHaveLoaded) {
    WalletWorld world(RubinRecord(10));
    // This read loads the amounts. Without it the record saved below would be in place before the
    // first load.
    EXPECT_EQ(world.wallet->Get(TypeResource::Rubin), 10);

    // Changes the stored record behind the wallet's back. The wallet keeps its 10, and its next
    // save replaces the 99 with 10 + 1 = 11.
    world.repository->Save({2, {{TypeResource::Rubin, 99}}, {{TypeResource::Rubin, {99}}}});

    EXPECT_EQ(world.wallet->Get(TypeResource::Rubin), 10);
    world.wallet->Add(TypeResource::Rubin, 1);
    EXPECT_EQ(world.Stored()["Resources"]["Rubin"], 11);
}

TEST(ResourceControllerTest, ASaveLayerErrorReachesTheCaller) {
    WalletWorld world(RubinRecord(10));
    // With writes blocked, the save inside the addition throws, and the wallet must pass that
    // error on rather than swallow it.
    world.manager->BlockWrites("test");
    EXPECT_THROW(world.wallet->Add(TypeResource::Rubin, 1), engine::SaveError);
}

}  // namespace
