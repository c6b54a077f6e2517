/*
 * Checks how a reel fills its slots, which slot it reports as the result and what its draws depend
 * on. The tests take their reels from the rig in DrawMachineFixture.h and call Start first, since
 * enabling the machine is what fills the slots from the roster. A draw then runs from the button
 * click through spin and result phases, and the winner is read from CurrentSlot. Tests that need
 * their own seed or frame length build separate rigs and compare them with each other.
 */
#include "game/DrawMachine/Cell.h"

#include "tests/game/DrawMachine/DrawMachineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using draw_testing::DrawMachineFixture;
using draw_testing::Units;
namespace DrawMechanic = Vesk::DrawMechanic;

// Two entries over five slots give A B A B A or B A B A B, depending on where the reel begins.
// Slot i must show entry (first + i) % 2.
TEST_F(DrawMachineFixture, SetupCyclesTheEntriesOverTheSlotsFromEndToEnd) {
    Start();
    DrawMechanic::Cell& cell = *cells[0];
    const Units entries{unitA, unitB};
    cell.Setup(entries);

    // The starting entry is drawn by the reel, so it's read off the first slot instead of being
    // assumed.
    const std::size_t first = cell.Slots()[0]->Config() == unitA ? 0 : 1;
    for (std::size_t i = 0; i < cell.Slots().size(); ++i) {
        EXPECT_EQ(cell.Slots()[i]->Config(), entries[(first + i) % 2]) << "slot " << i;
        // The borders lie at -200 and 200, and five slots from end to end leave four gaps of 100.
        EXPECT_EQ(cell.Slots()[i]->Position().y, -200.0f + 100.0f * static_cast<float>(i));
    }
    // This is the index of the entry that would come after the last slot. Starting at 0, the slots
    // show 0 1 0 1 0 and the next is (0 + 5) % 2 = 1.
    EXPECT_EQ(cell.LastIndexSlot(), static_cast<int>((first + draw_testing::kSlots) % 2));
}

// Index in the roster of the entry each reel shows on its first slot.
std::vector<std::size_t> FirstEntries(const draw_testing::DrawMachineRig& rig) {
    const Units& selected = rig.roster->SelectedUnits();
    std::vector<std::size_t> firsts;
    for (const DrawMechanic::Cell* cell : rig.cells) {
        // Configs are compared by pointer, so this works only with the roster of the same rig. A
        // config outside the selection would give the list's size, 4.
        const auto found = std::ranges::find(selected, cell->Slots()[0]->Config());
        firsts.push_back(static_cast<std::size_t>(found - selected.begin()));
    }
    return firsts;
}

TEST(DrawReel, TheFirstEntryOfEachReelComesFromTheSeed) {
    std::set<std::size_t> seen;
    // Six seeds with three reels give 18 starting entries, among which all four roster entries
    // have to turn up.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        draw_testing::DrawMachineRig rig(draw_testing::kFrame, seed);
        rig.Start();
        const std::vector<std::size_t> firsts = FirstEntries(rig);
        draw_testing::DrawMachineRig again(draw_testing::kFrame, seed);
        again.Start();
        EXPECT_EQ(FirstEntries(again), firsts) << "seed " << seed;
        seen.insert(firsts.begin(), firsts.end());
    }
    // Not every reel starts on the roster's first entry, so the first draw is no foregone result.
    EXPECT_EQ(seen.size(), 4u);
}
TEST_F(DrawMachineFixture, BadReelDataIsRejectedAtSetUp) {
    Start();
    // With no entries there is nothing to cycle over the slots.
    EXPECT_THROW(cells[0]->Setup({}), std::invalid_argument);

    // This reel has a single slot and no borders, and SetParts must refuse it.
    engine::GameObject& reel = machineObject->CreateChild("Short");
    engine::RectTransform::Ensure(reel);
    DrawMechanic::Cell& cell = reel.AddComponent<DrawMechanic::Cell>();
    DrawMechanic::Cell::Parts parts;
    parts.imageLight = cells[0]->GetGameObject().GetComponent<engine::Image>();
    engine::GameObject& node = reel.CreateChild("Slot");
    DrawMechanic::Slot& slot = node.AddComponent<DrawMechanic::Slot>();
    parts.slots.emplace_back(&slot);
    EXPECT_THROW(cell.SetParts(parts), std::invalid_argument);
}

TEST_F(DrawMachineFixture, TheResultIsTheSlotNearestTheCentre) {
    Start();
    std::vector<std::shared_ptr<Vesk::UnitConfig>> results;
    for (DrawMechanic::Cell* cell : cells) {
        cell->OnResult().AddListener(engine::ListenerKey(this, 1),
                                     [&results](DrawMechanic::Cell& reel) {
                                         // Reported before the result phase has left its last
                                         // frame's position.
                                         results.push_back(reel.CurrentSlot()->Config());
                                     });
    }

    ASSERT_TRUE(DrawAndWait());

    ASSERT_EQ(results.size(), 3u);
    for (DrawMechanic::Cell* cell : cells) {
        const engine::Ref<DrawMechanic::Slot>& winner = cell->CurrentSlot();
        ASSERT_TRUE(winner);
        // The result phase has to bring the winner exactly to the centre, not just leave it as the
        // closest slot.
        EXPECT_NEAR(winner->Position().y, 0.0f, 1e-3f);
        EXPECT_EQ(winner, cell->GetSlot({0.0f, 0.0f}));
        // The winner stands out a little; the others keep their places beside it, dimmed.
        EXPECT_NEAR(winner->Scale().x, 1.2f, 1e-6f);
        EXPECT_EQ(winner->Alpha(), 1.0f);
        for (const engine::Ref<DrawMechanic::Slot>& slot : cell->Slots()) {
            if (slot != winner) {
                EXPECT_EQ(slot->Scale().x, 1.0f);
                EXPECT_NEAR(slot->Alpha(), DrawMechanic::Cell::kDimmedAlpha, 1e-6f);
                const float gap = std::fabs(slot->Position().y - winner->Position().y);
                // The gaps must be multiples of 80, the 400 between the borders shared among five
                // slots. The added 1 keeps rounding from wrapping: a gap of 79.999 would leave a
                // remainder of 79.999, but 80.999 leaves 0.999, close to the expected 1.
                EXPECT_NEAR(std::fmod(gap + 1.0f, 80.0f), 1.0f, 1e-2f)
                    << "a slot left its place on the strip";
            }
        }
    }
}

// The reels' results over a row of free draws, stepping frames of the given lengths in turn.
std::vector<std::vector<std::string>> DrawResults(std::vector<double> frames, int draws) {
    // The list of frame lengths must not be empty, since its first element is read here and its
    // size is the divisor below.
    draw_testing::DrawMachineRig rig(frames.front());
    // All prices are 0, so a lack of gold can't close the button between draws.
    rig.Start({0, 0, 0, 0, 0});
    std::vector<std::vector<std::string>> results;
    std::size_t frame = 0;
    for (int draw = 0; draw < draws; ++draw) {
        rig.button->Click();
        // The step limit ends the loop if a draw never finishes.
        for (int step = 0; rig.machine->IsSpinning() && step < 100000; ++step) {
            // The frame counter runs on across draws, so an uneven pattern meets the draws at
            // different points.
            rig.app.SetFrameDelta(frames[frame++ % frames.size()]);
            rig.app.Step();
        }
        std::vector<std::string>& names = results.emplace_back();
        for (const DrawMechanic::Cell* cell : rig.cells) {
            // Names are collected because each rig makes its own config objects, and pointers from
            // two rigs would not compare equal.
            names.push_back(cell->CurrentSlot()->Config()->Name());
        }
    }
    return results;
}

TEST(DrawReel, OneSeedGivesTheSameResultsAtAnyFrameRate) {
    constexpr int kDraws = 12;
    const auto at30 = DrawResults({1.0 / 30.0}, kDraws);
    EXPECT_EQ(DrawResults({1.0 / 60.0}, kDraws), at30);
    EXPECT_EQ(DrawResults({1.0 / 144.0}, kDraws), at30);
    // Uneven frames, long and short in turn.
    EXPECT_EQ(DrawResults({1.0 / 20.0, 1.0 / 150.0, 1.0 / 45.0}, kDraws), at30);

    // The reels do land on different entries from draw to draw.
    const std::set<std::vector<std::string>> distinct(at30.begin(), at30.end());
    // Without this, reels stuck on one entry would pass all the comparisons above.
    EXPECT_GT(distinct.size(), 3u);
}

}  // namespace
