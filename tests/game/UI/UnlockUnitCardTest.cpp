/*
 * Shows an UnlockUnitCard and follows it until it has closed. Show sets the picture and stores a
 * callback, the card then waits for a tap, and the tap starts a scale-out that ends by hiding the
 * card and calling back.
 */
#include "PanelFixture.h"

#include <gtest/gtest.h>

#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UI/Panels/UnlockUnitCard.h"

namespace {

using namespace panel_testing;
using Vesk::Brimholds::UI::UnlockUnitCard;

class UnlockUnitCardTest : public PanelFixture {
protected:
    UnlockUnitCardTest() {
        engine::GameObject& node = root->CreateChild("Card");
        // The node stays inactive while it is assembled, so the card has its picture and button
        // before it first becomes active.
        node.SetActive(false);
        engine::RectTransform::Ensure(node).SetSizeDelta({400.0f, 500.0f});
        node.AddComponent<engine::Image>();
        picture = &node.CreateChild("Picture").AddComponent<engine::Image>();
        card = &node.AddComponent<UnlockUnitCard>();
        card->SetParts(engine::Ref<engine::Image>(picture),
                       engine::Ref<engine::Button>(&node.AddComponent<engine::Button>()));
        node.SetActive(true);
    }

    engine::Image* picture = nullptr;
    UnlockUnitCard* card = nullptr;
    engine::UiDriver ui{app};
};

TEST_F(UnlockUnitCardTest, ItShowsTheUnitAndWaitsForATapThenCallsBackOnce) {
    int calls = 0;
    card->Show("Icon/Unit/Ranged", [&calls] { ++calls; });
    EXPECT_EQ(picture->SpriteId(), "Icon/Unit/Ranged");

    app.RunFor(5.0);
    EXPECT_TRUE(card->IsActive());
    EXPECT_EQ(calls, 0) << "the card waits for the player";

    ui.Click("Card");
    // The second tap lands while the card is already closing. It must not start another close, or
    // the callback would run twice.
    ui.Click("Card");
    EXPECT_EQ(calls, 0) << "it scales out first";
    app.RunFor(1.5);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(card->IsActive());
    EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 0.0f);
}

}  // namespace
