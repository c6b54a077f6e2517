/*
 * Checks the round of a draw: paying the price, closing the button, waiting for three reels,
 * acting on equal results and opening the button again if the gold allows. Tests call Start, fix
 * what the reels show, and then click and step the app until the machine stops spinning. Outcomes
 * are read from the rig's gold total, spawn list and labels. Pauses are measured from the last
 * reel's report, because the payout begins only after it.
 */
#include "game/DrawMachine/SpinMachine.h"

#include "engine/core/Log.h"
#include "tests/game/DrawMachine/DrawMachineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using draw_testing::DrawMachineFixture;
namespace DrawMechanic = Vesk::DrawMechanic;
using draw_testing::kFrame;

// About 0.047 s. Waits end on frame boundaries and several follow one another, so times can be a
// few frames late; the slack is still well below the 0.2 s steps it has to tell apart.
constexpr double kSlack = 3 * kFrame;

TEST_F(DrawMachineFixture, EnablingResetsTheLabelsAndTheButton) {
    // Set without an event, so the label has to show 0 after enabling, not 3. The button is open
    // although the price is 5, since the first draw isn't held back by the gold.
    goldTotal = 3;
    Start({5, 10, 10, 10, 10});

    EXPECT_EQ(goldLabel->GetText(), "0");
    EXPECT_EQ(priceLabel->GetText(), "5");
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(machine->IsSpinning());
    // Each reel shows the selection in order, from its own first entry.
    const draw_testing::Units& selected = roster->SelectedUnits();
    for (DrawMechanic::Cell* cell : cells) {
        const auto first = std::ranges::find(selected, cell->Slots()[0]->Config());
        ASSERT_NE(first, selected.end());
        // The entry after the last one in the selection is the first again.
        const auto next = std::next(first) == selected.end() ? selected.begin() : std::next(first);
        EXPECT_EQ(cell->Slots()[1]->Config(), *next);
    }
}

TEST_F(DrawMachineFixture, EnablingPaysTheStartingGoldAndKeepsTheFirstDrawOpen) {
    // Less than a later draw costs: the free first draw is still there to press.
    Start({0, 10, 10, 10, 10}, 8);

    EXPECT_EQ(goldTotal, 8);
    EXPECT_EQ(goldLabel->GetText(), "8");
    EXPECT_TRUE(button->Interactable());

    // A new battle pays it again, on top of what the round holds then.
    machineObject->SetActive(false);
    // Cleared so that a second payment shows as 8 and a missing one as 0.
    goldTotal = 0;
    machineObject->SetActive(true);
    EXPECT_EQ(goldTotal, 8);
}

// A matching unit sends two for each reel that shows it: 2 reels x 2 = 4, in a single call. The
// lone gold pays nothing.
TEST_F(DrawMachineFixture, TwoEqualUnitsSendTwoUnitsPerReelAndTheOddOneIsLost) {
    Start();
    FixResults({unitA, unitA, gold});
    double lastReport = 0.0;
    cells.back()->OnResult().AddListener(
        engine::ListenerKey(this, 1),
        [this, &lastReport](DrawMechanic::Cell&) { lastReport = GameTime(); });

    button->Click();
    EXPECT_FALSE(button->Interactable());
    ASSERT_TRUE(app.RunUntil([this] { return !machine->IsSpinning(); }, 10.0));

    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].name, "Knight");
    EXPECT_EQ(spawns[0].count, 4);
    // The squad goes out 0.4 s after the last report and the draw closes 0.2 s later, 0.6 s in
    // all.
    EXPECT_NEAR(spawns[0].gameTime - lastReport, 0.4, kSlack);
    EXPECT_NEAR(GameTime() - spawns[0].gameTime, 0.2, kSlack);
    EXPECT_EQ(goldTotal, 0);
    EXPECT_EQ(cells[0]->CurrentSlot()->Config(), unitA);
    EXPECT_EQ(cells[2]->CurrentSlot()->Config(), gold);
    // The closing refresh decides the button by the gold: 0 is below the later price.
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(goldLabel->GetText(), "0");
}

// Three reels x 15 = 45, and the first draw is free. 45 covers the next price of 10, so the button
// opens again.
TEST_F(DrawMachineFixture, ThreeGoldsPayFifteenPerReel) {
    Start();
    FixResults({gold, gold, gold});

    ASSERT_TRUE(DrawAndWait());

    EXPECT_EQ(goldTotal, 45);
    EXPECT_EQ(goldLabel->GetText(), "45");
    EXPECT_TRUE(spawns.empty());
    EXPECT_TRUE(button->Interactable());
}

TEST_F(DrawMachineFixture, GroupsActByKind) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Vesk::UnitConfig>> results;
        std::int32_t gold;
        int spawned;
        // Game time from the last report to the end of the draw.
        double routine;
    };
    // Units send 2 per matching reel, so three give 6; golds pay 15 per matching reel, so two give
    // 30. A pair counts even when its reels aren't neighbours. With no pair the draw ends at once,
    // and a pair of empties only takes a short pause.
    const std::vector<Case> cases{
        {"all different", {unitA, unitB, gold}, 0, 0, 0.0},
        {"two empties", {empty, empty, unitA}, 0, 0, 0.2},
        {"three of a unit", {unitB, unitB, unitB}, 0, 6, 0.6},
        {"two golds", {gold, unitA, gold}, 30, 0, 0.6},
    };
    Start();
    double lastReport = 0.0;
    cells.back()->OnResult().AddListener(
        engine::ListenerKey(this, 1),
        [this, &lastReport](DrawMechanic::Cell&) { lastReport = GameTime(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixResults(c.results);
        // Enough for the later price of 10, so the button stays open through all four draws.
        goldTotal = 100;
        // Read before the click, because it changes after the first draw: 0 for the first case, 10
        // for the others. For the two golds the check is 100 - 10 + 30 = 120.
        const std::int32_t price = machine->CurrentPrice();
        spawns.clear();

        ASSERT_TRUE(DrawAndWait());

        EXPECT_EQ(goldTotal, 100 - price + c.gold);
        int spawned = 0;
        for (const draw_testing::SpawnCall& call : spawns) {
            spawned += call.count;
        }
        EXPECT_EQ(spawned, c.spawned);
        EXPECT_NEAR(GameTime() - lastReport, c.routine, kSlack);
    }
}

TEST_F(DrawMachineFixture, TheFirstDrawUsesTheFirstPriceAndLaterOnesTheSecond) {
    goldTotal = 0;
    Start({5, 10, 10, 10, 10});
    FixResults({unitA, unitB, gold});

    ASSERT_TRUE(DrawAndWait());
    // The first draw is paid even without the money, which takes the balance to 0 - 5.
    EXPECT_EQ(goldTotal, -5);
    EXPECT_EQ(priceLabel->GetText(), "10");
    EXPECT_FALSE(button->Interactable());

    // A coin during a spin moves the label, not the button.
    AddCoin(25);
    // -5 + 25 = 20 covers the price of 10, so outside a spin the coin opens the button at once.
    ASSERT_EQ(goldTotal, 20);
    ASSERT_TRUE(button->Interactable());
    button->Click();
    // The price is taken at the click, before any reel has stopped.
    EXPECT_EQ(goldTotal, 10);
    app.Step();
    AddCoin(25);
    EXPECT_EQ(goldLabel->GetText(), "35");
    EXPECT_FALSE(button->Interactable());
    ASSERT_TRUE(app.RunUntil([this] { return !machine->IsSpinning(); }, 10.0));
    // Once the draw ends, the 35 gold is weighed against the price again.
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(priceLabel->GetText(), "10");
}

TEST_F(DrawMachineFixture, ReelsRunOnScaledTime) {
    Start();
    FixResults({unitA, unitB, gold});
    app.GetTime().SetTimeScale(2.0f);
    std::vector<double> reports;
    for (DrawMechanic::Cell* cell : cells) {
        cell->OnResult().AddListener(engine::ListenerKey(this, 1),
                                     [this, &reports](DrawMechanic::Cell&) {
                                         // Taken in unscaled time, so that doubling the time scale
                                         // must halve the measured durations.
                                         reports.push_back(app.GetTime().UnscaledTime());
                                     });
    }
    const double start = app.GetTime().UnscaledTime();

    ASSERT_TRUE(DrawAndWait());

    ASSERT_EQ(reports.size(), 3u);
    // Reel i starts 0.1 s after reel i − 1 and reports after the spin and result phases.
    for (std::size_t i = 0; i < reports.size(); ++i) {
        // For the last reel 0.2 + 1.5 + 1.0 = 2.7 game seconds, so 1.35 unscaled seconds at scale
        // 2.
        const double gameSeconds =
            0.1 * static_cast<double>(i) + draw_testing::kTotalTime + draw_testing::kTimeResult;
        EXPECT_NEAR(reports[i] - start, gameSeconds / 2.0, kSlack);
    }
}

TEST_F(DrawMachineFixture, AnErrorInTheResultRoutineStillFreesTheButton) {
    engine::LogCapture log;
    // Covers the next price, so a button still closed at the end could only come from the error.
    goldTotal = 50;
    Start();
    FixResults({unitA, unitA, unitB});
    spawnThrows = true;

    // The draw must end by itself, with the exception logged, instead of running into the timeout.
    ASSERT_TRUE(DrawAndWait());

    EXPECT_FALSE(machine->IsSpinning());
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the tower refused the squad"));
}

TEST_F(DrawMachineFixture, DisablingDuringASpinDropsTheDraw) {
    Start();
    FixResults({gold, gold, gold});
    button->Click();
    // After 1 s all three reels have started and none has finished its 1.5 s spin.
    app.RunFor(1.0);
    machineObject->SetActive(false);
    // Longer than the rest of the draw would have taken, so a routine still running would have
    // paid by now.
    app.RunFor(3.0);
    EXPECT_EQ(goldTotal, 0);

    machineObject->SetActive(true);
    EXPECT_FALSE(machine->IsSpinning());
    EXPECT_TRUE(button->Interactable());
    // Enabling has filled the reels from the roster again, so the results must be fixed anew.
    FixResults({gold, gold, gold});
    ASSERT_TRUE(DrawAndWait());
    // A new battle starts again at the first draw's price.
    EXPECT_EQ(goldTotal, 45);
}

}  // namespace
