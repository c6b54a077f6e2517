/*
 * Checks number labels that count towards a new value, first through SmoothedTextValue alone and
 * then through ViewCurrency, which also flashes the text's colour. Both components sit on one node
 * with the text they write to. Each test starts a change and then runs the app in short fixed
 * frames to look at the label before, during and after the tween.
 */
#include "PanelFixture.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/UI/Element/SmoothedTextValue.h"
#include "game/UI/Element/ViewCurrency.h"

namespace {

using namespace panel_testing;

class CountingTextTest : public PanelFixture {
protected:
    // Short frames keep the time checks tight: the end of a count is tested to within two frames,
    // 0.02 s.
    static constexpr double kFrame = 0.01;

    CountingTextTest() {
        app.SetFrameDelta(kFrame);
        engine::GameObject& node = root->CreateChild("Count");
        // The node stays off until the text and its parts are set, so the components first become
        // active fully wired.
        node.SetActive(false);
        text = &node.AddComponent<engine::Text>();
        text->SetColour(kWhite);
        smoothed = &node.AddComponent<Vesk::SmoothedTextValue>();
        view = &node.AddComponent<Vesk::ViewCurrency>();
        view->SetParts(engine::Ref<engine::Text>(text), Vesk::TypeResource::Gold);
        node.SetActive(true);
    }

    static constexpr engine::Colour kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Text* text = nullptr;
    Vesk::SmoothedTextValue* smoothed = nullptr;
    Vesk::ViewCurrency* view = nullptr;
};

// A change of 4 skips both the count and the queue delay, even at position 2; a change of 5 is the
// smallest one here that counts.
TEST_F(CountingTextTest, SmallChangesAreWrittenAtOnce) {
    smoothed->StartSmooth(*text, 0, 4, 2, "x");

    EXPECT_EQ(text->GetText(), "x4");
}

TEST_F(CountingTextTest, LargerChangesCountUpAfterTheirQueueDelay) {
    smoothed->StartSmooth(*text, 0, 5, 2, "x");

    // Position 2 waits 2 x 0.1 = 0.2 s, so at 0.19 s nothing is written. At 0.70 s the count is
    // under way, and it ends at about 1.2 s, one second after it began.
    app.RunFor(0.19);
    EXPECT_EQ(text->GetText(), "") << "the count waits 0.1 s per queue position";
    app.RunFor(0.51);
    EXPECT_EQ(text->GetText().substr(0, 1), "x");
    EXPECT_NE(text->GetText(), "x5");
    ASSERT_TRUE(app.RunUntil([this] { return text->GetText() == "x5"; }, 1.0));
    EXPECT_NEAR(app.GetTime().TimeSinceStart(), 1.2, 2 * kFrame);
}

// A change of 4 would be written at once on an active node, so the empty text comes from the
// inactive state and not from a delay.
TEST_F(CountingTextTest, AnInactiveCounterWritesNothing) {
    smoothed->GetGameObject().SetActive(false);

    smoothed->StartSmooth(*text, 0, 4, 0, "x");

    EXPECT_EQ(text->GetText(), "");
}

struct FlashCase {
    const char* name;
    int from;
    int to;
    const char* text;
    engine::Colour flash;
};

class ViewCurrencyFlashTest : public CountingTextTest,
                              public ::testing::WithParamInterface<FlashCase> {};

TEST_P(ViewCurrencyFlashTest, CountsToTheAmountAndFlashesByTheDirection) {
    view->UpdateText(GetParam().from);
    // Lets the count and flash of the starting amount finish, so that only the second change is
    // measured.
    app.RunFor(1.0);

    view->UpdateText(GetParam().to);
    // Half-way through the flash's first leg, then its peak.
    app.RunFor(0.35);
    EXPECT_EQ(text->GetText(), GetParam().text);
    const engine::Colour peak = text->GetColour();
    EXPECT_NEAR(peak.r, GetParam().flash.r, 0.05f);
    EXPECT_NEAR(peak.g, GetParam().flash.g, 0.05f);
    EXPECT_NEAR(peak.b, GetParam().flash.b, 0.05f);

    app.RunFor(0.5);
    EXPECT_EQ(text->GetColour(), kWhite) << "the flash goes back to the first colour";
}

// Green marks a rise and red a fall, but a fall to zero keeps the text white. The first row also
// covers the short form of large amounts, 1500 as 1.5K.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ViewCurrencyFlashTest,
    ::testing::Values(FlashCase{"RiseIsGreen", 0, 1500, "1.5K", {0.0f, 1.0f, 0.0f, 1.0f}},
                      FlashCase{"FallIsRed", 500, 200, "200", {1.0f, 0.0f, 0.0f, 1.0f}},
                      FlashCase{"FallToZeroDoesNotFlash", 500, 0, "0", {1.0f, 1.0f, 1.0f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountingTextTest, TurningTheCounterOffStopsItsTweensAndRestoresTheColour) {
    view->UpdateText(1500);
    app.RunFor(0.2);

    // Switched off 0.2 s into the tweens. The text must freeze at whatever it shows now, and the
    // colour must return to white without waiting for the flash to end.
    view->GetGameObject().SetActive(false);
    const std::string shown = text->GetText();
    app.RunFor(1.0);

    EXPECT_EQ(text->GetText(), shown);
    EXPECT_EQ(text->GetColour(), kWhite);
}

}  // namespace
