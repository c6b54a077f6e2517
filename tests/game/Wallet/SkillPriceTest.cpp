// Skill prices from the price table, the prices of the last purchases that a refund sums, and the
// count of purchases that prices them.

#include "WalletWorld.h"

#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Skills/SkillBuyConfig.h"
#include "game/Skills/SkillBuyCountSaveManager.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCostGetter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vesk::Vesk_Brimholds::Skills::ISkillBuyCountSaver;
using Vesk::Vesk_Brimholds::Skills::SkillBuyConfig;
using Vesk::Vesk_Brimholds::Skills::SkillBuyCounter;
using Vesk::Vesk_Brimholds::Skills::SkillBuyCountSaveManager;
using Vesk::Vesk_Brimholds::Skills::SkillCostGetter;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Returns the config as a shared pointer, so a test can keep it and replace the prices after a
// getter has been built on it.
std::shared_ptr<SkillBuyConfig> Prices(std::vector<std::int32_t> costs) {
    auto config = std::make_shared<SkillBuyConfig>();
    config->SetParsedFromBalanceSheetCost(std::move(costs));
    return config;
}

// The count is used as an index held within [0, 2]: -1 takes the first price, while 3, 7 and kMax
// take the last.
TEST(SkillCostGetterTest, APurchasePricesByTheCountClampedIntoTheTable) {
    const SkillCostGetter prices(Prices({100, 200, 300}));
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{
        {0, 100}, {1, 200}, {2, 300}, {3, 300}, {7, 300}, {-1, 100}, {kMax, 300}};
    for (const auto& [count, price] : cases) {
        EXPECT_EQ(prices.GetCost(count), price) << count;
    }
}

// Pricing starts at the given count itself and steps down by one, clamping each step. From 4 the
// counts 4, 3 and 2 all cost 300; from 1 the counts 1, 0 and -1 cost 200, 100 and 100.
TEST(SkillCostGetterTest, TheLastPurchasesArePricedFromTheCountDown) {
    const SkillCostGetter prices(Prices({100, 200, 300}));
    EXPECT_EQ(prices.GetLastCost(4, 3), (std::vector<std::int32_t>{300, 300, 300}));
    EXPECT_EQ(prices.GetLastCost(1, 3), (std::vector<std::int32_t>{200, 100, 100}));
    EXPECT_TRUE(prices.GetLastCost(1, 0).empty());
    EXPECT_THROW((void)prices.GetLastCost(1, -1), std::invalid_argument);
}

// The sum has to agree with adding up the list. The ranges start below the table, cross it and end
// above it, so the stretches priced at the first and last entries are covered as well as the
// middle.
TEST(SkillCostGetterTest, TheSumOfTheLastPricesMatchesTheListedPrices) {
    for (const std::vector<std::int32_t>& table : std::vector<std::vector<std::int32_t>>{
             {100}, {100, 200}, {100, 200, 300}, {50, 75, 100, 150, 200}}) {
        const SkillCostGetter prices(Prices(table));
        for (std::int32_t count = 0; count <= 8; ++count) {
            for (std::int32_t current = -2; current <= 8; ++current) {
                const std::vector<std::int32_t> listed = prices.GetLastCost(current, count);
                EXPECT_EQ(prices.GetLastCostSum(current, count),
                          std::accumulate(listed.begin(), listed.end(), 0))
                    << table.size() << " prices, count " << count << ", bought " << current;
            }
        }
    }
}

TEST(SkillCostGetterTest, TheSumSaturatesAndStaysQuickForAnyCount) {
    const SkillCostGetter prices(Prices({100, 200, 300}));
    EXPECT_EQ(prices.GetLastCostSum(1, 3), 400);
    EXPECT_EQ(prices.GetLastCostSum(kMax, 3), 900);
    // Visiting purchases one by one would take over two billion steps here, so the repeated prices
    // have to be summed in bulk. The total, far beyond 32 bits, stops at kMax.
    EXPECT_EQ(prices.GetLastCostSum(1, kMax), kMax);
    EXPECT_EQ(prices.GetLastCostSum(kMax, kMax), kMax);
    // Two prices are enough to pass the limit when each is kMax, so the stretch inside the table
    // must saturate too.
    EXPECT_EQ(SkillCostGetter(Prices({kMax, kMax})).GetLastCostSum(1, 2), kMax);
    EXPECT_THROW((void)prices.GetLastCostSum(1, -1), std::invalid_argument);
}

TEST(SkillCostGetterTest, PricesAreReadAfreshAndAnEmptyTableFails) {
    const auto config = Prices({100, 200, 300});
    const SkillCostGetter prices(config);
    // The getter shares this config, so new prices apply at once: count 5 is clamped into the new
    // two-entry table and costs 20.
    config->SetParsedFromBalanceSheetCost({10, 20});
    EXPECT_EQ(prices.GetCost(5), 20);

    // With no entries there is no price to clamp to, so both calls throw instead of returning 0.
    config->SetParsedFromBalanceSheetCost({});
    EXPECT_THROW((void)prices.GetCost(0), std::logic_error);
    EXPECT_THROW((void)prices.GetLastCostSum(0, 1), std::logic_error);
}

// A saver whose stored count the test sets, counting the reads.
class CountSaver final : public ISkillBuyCountSaver {
public:
    [[nodiscard]] std::int32_t LoadSkillBuyCount() const override {
        ++reads;
        return stored;
    }
    void SaveSkillBuyCount(std::int32_t countBuy) override { stored = countBuy; }

    std::int32_t stored = 0;
    // Mutable because the const load above counts its own calls.
    mutable int reads = 0;
};

// A count of 0 is treated as not loaded yet, so both reads at 0 go to the saver. The first
// non-zero count is kept: 3 is still returned after the saver changes to 9, and the number of
// reads stays at 3.
TEST(SkillBuyCounterTest, ReadsTheSaverAgainWhileTheCountIsZero) {
    const auto saver = std::make_shared<CountSaver>();
    const SkillBuyCounter counter(saver);

    EXPECT_EQ(counter.GetCount(), 0);
    EXPECT_EQ(counter.GetCount(), 0);
    EXPECT_EQ(saver->reads, 2);

    saver->stored = 3;
    EXPECT_EQ(counter.GetCount(), 3);
    saver->stored = 9;
    EXPECT_EQ(counter.GetCount(), 3);
    EXPECT_EQ(saver->reads, 3);
}

// Starts without a save file and goes through the real repository, so it covers the whole path
// from counter to disk.
TEST(SkillBuyCounterTest, AnIncreaseIsSavedInTheRecordKeepingItsVersion) {
    wallet_testing::WalletWorld world;
    const auto repository =
        std::make_shared<Vesk::Brimholds::Saves::Repositories::SkillBuyCountSaveRepository>(
            world.manager);
    SkillBuyCounter counter(std::make_shared<SkillBuyCountSaveManager>(repository));

    counter.Increase();
    counter.Increase();

    EXPECT_EQ(counter.GetCount(), 2);
    EXPECT_EQ(world.folder.OnDisk()["SpellBuyCount"]["value"],
              nlohmann::json({{"CurrentVersion", 1}, {"BuyCount", 2}}));
}

// An increase must start from what the saver holds, not from what the counter remembers. Each case
// leaves 5 stored, with the counter having seen nothing, 0 or 2. Building on a remembered 2 would
// save 3 instead of 6.
TEST(SkillBuyCounterTest, AnIncreaseAddsToTheStoredCountWhateverWasCalledBeforeIt) {
    struct Before {
        std::string name;
        std::function<void(const SkillBuyCounter&, CountSaver&)> call;
    };
    const std::vector<Before> befores{
        {"nothing", [](const SkillBuyCounter&, CountSaver&) {}},
        {"a read at 0",
         [](const SkillBuyCounter& counter, CountSaver& saver) {
             saver.stored = 0;
             (void)counter.GetCount();
             saver.stored = 5;
         }},
        {"a read of an older count",
         [](const SkillBuyCounter& counter, CountSaver& saver) {
             saver.stored = 2;
             (void)counter.GetCount();
             saver.stored = 5;
         }},
    };
    for (const Before& before : befores) {
        const auto saver = std::make_shared<CountSaver>();
        saver->stored = 5;
        SkillBuyCounter counter(saver);
        before.call(counter, *saver);

        counter.Increase();

        EXPECT_EQ(saver->stored, 6) << before.name;
        EXPECT_EQ(counter.GetCount(), 6) << before.name;
    }
}

// At kMax - 1 an increase leaves the stored count as it was, so the count does not reach kMax by
// this step.
TEST(SkillBuyCounterTest, TheCountStopsShortOfOverflow) {
    const auto saver = std::make_shared<CountSaver>();
    saver->stored = kMax - 1;
    SkillBuyCounter counter(saver);

    counter.Increase();

    EXPECT_EQ(saver->stored, kMax - 1);
}

}  // namespace
