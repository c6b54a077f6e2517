/*
 * Checks what a bar shows as its health changes: the front fill moves at once, the back fill
 * follows 200 ms later, and the bar is faded while full. Hits and heals go in through FakeHealth,
 * whose events drive the bound bar, and the app is run for set times around that delay. The first
 * group of tests uses bars spawned by the container over a unit, the TowerBarTest group a bar that
 * follows no target and is bound directly with Init.
 */
#include <gtest/gtest.h>

#include "HealthBarFixture.h"

namespace health_bar_testing {
namespace {

using Vesk::HealthBar;

using HealthBarFillTest = HealthBarFixture;

TEST_F(HealthBarFillTest, AFullBarIsHiddenAndTheFirstHitShowsItWithTheBackFillLagging200Ms) {
    FakeHealth& unit = MakeUnit("Unit");
    HealthBar& bar = Spawn(unit);
    EXPECT_TRUE(bar.IsFaded());
    EXPECT_FLOAT_EQ(Fill(bar), 1.0f);
    EXPECT_FLOAT_EQ(BackFill(bar), 1.0f);

    unit.Reduce(25.0f);
    EXPECT_FALSE(bar.IsFaded());
    EXPECT_FLOAT_EQ(Fill(bar), 0.75f);
    EXPECT_FLOAT_EQ(BackFill(bar), 1.0f);

    // Stops at 150 ms, before the delay ends; the next run reaches 250 ms, after it.
    app.RunFor(0.15);
    EXPECT_FLOAT_EQ(BackFill(bar), 1.0f);
    app.RunFor(0.1);
    EXPECT_FLOAT_EQ(BackFill(bar), 0.75f);
    EXPECT_FLOAT_EQ(Fill(bar), 0.75f);
    EXPECT_FALSE(bar.IsFaded());
}

TEST_F(HealthBarFillTest, OverlappingHitsEachMoveTheBackFillWhenTheirOwnWaitEnds) {
    FakeHealth& unit = MakeUnit("Unit");
    HealthBar& bar = Spawn(unit);

    // The hits fall at 0 and 100 ms, so their waits end at 200 and 300 ms. The checks at 250 and
    // 350 ms see one step each, 1.0 to 0.9 and then 0.9 to 0.8; a wait that restarted on every hit
    // would still show 1.0 at the first check.
    unit.Reduce(10.0f);
    app.RunFor(0.1);
    unit.Reduce(10.0f);
    EXPECT_FLOAT_EQ(Fill(bar), 0.8f);

    app.RunFor(0.15);  // the first wait has ended, the second not yet
    EXPECT_FLOAT_EQ(BackFill(bar), 0.9f);
    app.RunFor(0.1);
    EXPECT_FLOAT_EQ(BackFill(bar), 0.8f);
}

TEST_F(HealthBarFillTest, AHealShowsItsRoundedUpTextAndRaisesBothFills) {
    FakeHealth& unit = MakeUnit("Unit");
    HealthBar& bar = Spawn(unit);
    unit.Reduce(50.0f);
    app.RunFor(0.3);

    // The text rounds the heal up, 2.2 to 3, but the fill uses the exact amount: 50 + 2.2 of 100
    // gives 0.522.
    unit.Increase(2.2f);
    EXPECT_EQ(HealText(bar).GetText(), "+3");
    EXPECT_EQ(HealText(bar).ActiveTexts().size(), 1u);
    EXPECT_NEAR(Fill(bar), 0.522f, 1e-5f);
    app.RunFor(0.3);
    EXPECT_NEAR(BackFill(bar), 0.522f, 1e-5f);
}

TEST_F(HealthBarFillTest, AHealBackToFullHidesTheBarOnceItsBackFillStepCompletes) {
    FakeHealth& unit = MakeUnit("Unit");
    HealthBar& bar = Spawn(unit);
    unit.Reduce(25.0f);
    app.RunFor(0.3);

    unit.Increase(25.0f);
    EXPECT_FLOAT_EQ(Fill(bar), 1.0f);
    // The front fill is full already, but fading waits for the back fill, so the heal can be seen
    // before the bar goes.
    EXPECT_FALSE(bar.IsFaded());
    app.RunFor(0.3);
    EXPECT_FLOAT_EQ(BackFill(bar), 1.0f);
    EXPECT_TRUE(bar.IsFaded());
}

TEST_F(HealthBarFillTest, DamageWhileTheLayerIsOffIsDroppedForGood) {
    FakeHealth& unit = MakeUnit("Unit");
    HealthBar& bar = Spawn(unit);

    // Switching off the layer makes the bars under it inactive in the hierarchy. The hit is then
    // neither shown nor kept for later, so the fill is still 1.0 once the layer is back.
    layer->SetActive(false);
    unit.Reduce(25.0f);
    app.RunFor(0.3);
    layer->SetActive(true);
    app.RunFor(0.3);
    EXPECT_FLOAT_EQ(Fill(bar), 1.0f);
    EXPECT_FLOAT_EQ(BackFill(bar), 1.0f);

    // Health is at 50 now, but the bar only shows the hits it saw.
    unit.Reduce(25.0f);
    app.RunFor(0.3);
    EXPECT_FLOAT_EQ(Fill(bar), 0.75f);
    EXPECT_FLOAT_EQ(BackFill(bar), 0.75f);
}

TEST_F(HealthBarFillTest, AUnitBarSitsAtCanvasSizeTimesItsTargetsViewportPoint) {
    // The first point lies straight ahead of the camera and so maps to the middle of the view; the
    // second is off both axes, which would reveal swapped or mirrored coordinates.
    const engine::Vec3 positions[] = {{0.0f, 0.0f, 10.0f}, {-3.0f, 2.0f, 12.0f}};
    for (const engine::Vec3 position : positions) {
        FakeHealth& unit = MakeUnit("Unit", 100.0f, position);
        HealthBar& bar = Spawn(unit);
        // The position is checked after a frame has run, since the bar follows its target over
        // time.
        app.Step();

        const engine::Vec3 viewport = camera->WorldToViewportPoint(position);
        const engine::Vec2 anchored =
            bar.GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
        EXPECT_NEAR(anchored.x, 1080.0f * viewport.x, 1e-3f);
        EXPECT_NEAR(anchored.y, 1920.0f * viewport.y, 1e-3f);
    }
    const auto& bars = container->HealthBars();
    ASSERT_EQ(bars.size(), 2u);
    // The centre of the view is the centre of the canvas.
    EXPECT_NEAR(
        bars[0]->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x,
        540.0f, 1e-3f);
    EXPECT_EQ(bars[0]->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta(),
              kBarSize);
}

// Instantiates the template straight under the layer instead of spawning it. The container has no
// part in these tests, so each one calls Init itself and a released bar has to be switched on
// again by hand.
class TowerBarTest : public HealthBarFixture {
protected:
    TowerBarTest() {
        engine::GameObject& object = Runtime().Instantiate(*barTemplate, layer);
        bar = object.GetComponent<HealthBar>();
    }
    HealthBar* bar = nullptr;
};

TEST_F(TowerBarTest, TheTowerFormShowsTheTruncatedHealthInItsSideColour) {
    FakeHealth& tower = MakeUnit("Tower", 1250.9f);
    // The last argument picks the colour: true gives kGreenColor here, false gives kDefaultColor
    // in the next test.
    bar->Init(tower.AsRef(), true, true);
    EXPECT_EQ(bar->GetParts().fill->GetColour(), HealthBar::kGreenColor);
    EXPECT_TRUE(bar->GetParts().valueText->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar->GetParts().valueText->GetText(), "1250");
    EXPECT_TRUE(bar->IsFaded());

    tower.Reduce(100.0f);
    // The number changes with the delayed step and not with the hit. After the wait, 1250.9 - 100
    // = 1150.9 is cut to 1150.
    EXPECT_EQ(bar->GetParts().valueText->GetText(), "1250");
    app.RunFor(0.3);
    EXPECT_EQ(bar->GetParts().valueText->GetText(), "1150");
    // Having no point to follow, it never reports a lost target.
    int missed = 0;
    bar->TargetMissed().AddListener(engine::ListenerKey(this, 1),
                                    [&missed](HealthBar&) { ++missed; });
    app.Step(3);
    EXPECT_EQ(missed, 0);
}

TEST_F(TowerBarTest, TheTowerFormOnABoundBarKeepsItsHealthAndRefreshesTheRest) {
    FakeHealth& first = MakeUnit("Tower", 200.0f);
    FakeHealth& second = MakeUnit("Other", 400.0f);
    bar->Init(first.AsRef(), false, true);
    first.Reduce(50.0f);
    app.RunFor(0.3);

    // The bar is already bound, so the second health is not taken over. The colour changes, and
    // the reference becomes what the first health has left, 150, which makes both fills full
    // again.
    bar->Init(second.AsRef(), false, false);
    EXPECT_EQ(bar->Health().Get(), &first);
    EXPECT_FLOAT_EQ(bar->ReferenceHealth(), 150.0f);
    EXPECT_EQ(bar->GetParts().fill->GetColour(), HealthBar::kDefaultColor);
    EXPECT_FLOAT_EQ(Fill(*bar), 1.0f);
    EXPECT_FLOAT_EQ(BackFill(*bar), 1.0f);

    second.Reduce(100.0f);
    EXPECT_FLOAT_EQ(Fill(*bar), 1.0f);
    // Measured against the new reference: 15 of 150 is a tenth, leaving 0.9. Against the old 200
    // the loss would be 0.075.
    first.Reduce(15.0f);
    EXPECT_FLOAT_EQ(Fill(*bar), 0.9f);
}

TEST_F(TowerBarTest, AFallenTowersBarReleasesItselfAndTheNextInitBindsAnew) {
    FakeHealth& first = MakeUnit("Tower", 100.0f);
    FakeHealth& second = MakeUnit("Revived", 300.0f);
    bar->Init(first.AsRef(), true, true);
    // Brings health to exactly 0, which counts as death: the bar drops its health and switches off
    // its own object and its number.
    first.Reduce(100.0f);
    EXPECT_FALSE(bar->Health());
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bar->GetParts().valueText->GetGameObject().ActiveSelf());

    bar->GetGameObject().SetActive(true);
    bar->Init(second.AsRef(), true, true);
    EXPECT_EQ(bar->Health().Get(), &second);
    EXPECT_EQ(bar->GetParts().valueText->GetText(), "300");
}

}  // namespace
}  // namespace health_bar_testing
