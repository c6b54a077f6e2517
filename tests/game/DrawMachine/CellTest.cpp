#include "game/DrawMachine/Cell.h"

#include "tests/game/DrawMachine/DrawMachineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using draw_testing::DrawMachineFixture;
namespace DrawMechanic = Vesk::DrawMechanic;

TEST_F(DrawMachineFixture, SetupCyclesTheEntriesOverTheSlotsFromEndToEnd) {
    Start();
    DrawMechanic::Cell& cell = *cells[0];
    cell.Setup({unitA, unitB});

    const std::vector<std::shared_ptr<Vesk::UnitConfig>> shown{unitA, unitB, unitA, unitB, unitA};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(cell.Slots()[i]->Config(), shown[i]) << "slot " << i;
        EXPECT_EQ(cell.Slots()[i]->Position().y, -200.0f + 100.0f * static_cast<float>(i));
    }
    EXPECT_EQ(cell.LastIndexSlot(), 1);
}

TEST_F(DrawMachineFixture, BadReelDataIsRejectedAtSetUp) {
    Start();
    EXPECT_THROW(cells[0]->Setup({}), std::invalid_argument);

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
        EXPECT_NEAR(winner->Position().y, 0.0f, 1e-3f);
        EXPECT_EQ(winner, cell->GetSlot({0.0f, 0.0f}));
        for (const engine::Ref<DrawMechanic::Slot>& slot : cell->Slots()) {
            if (slot != winner) {
                EXPECT_NEAR(slot->Scale().x, 0.0f, 1e-6f);
            }
        }
    }
}

}  // namespace
