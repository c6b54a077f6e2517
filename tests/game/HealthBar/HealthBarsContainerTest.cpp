/*
 * Checks how the container hands out, reuses and takes back bars. A spawn binds a free bar or
 * makes one under the layer, and a bar becomes free when its unit dies, its target is lost,
 * DestroyHealthBar picks it or Deactivate ends the battle. The tests run several rounds against
 * one container and compare bar addresses and the length of HealthBars to tell reuse from
 * creation, then hit old and new units to see which of them still moves the bar.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HealthBarFixture.h"
#include "game/Tower/MainTower.h"

namespace health_bar_testing {
namespace {

using Vesk::HealthBar;

using HealthBarsContainerTest = HealthBarFixture;

TEST_F(HealthBarsContainerTest, SpawnsMakeBarsUnderTheLayerOnlyWhenNoneIsFree) {
    FakeHealth& first = MakeUnit("First");
    FakeHealth& second = MakeUnit("Second");
    HealthBar& firstBar = Spawn(first, HealthBar::kGreenColor);
    HealthBar& secondBar = Spawn(second, HealthBar::kDefaultColor);

    ASSERT_NE(&firstBar, &secondBar);
    // The first bar is still in use at the second spawn, so a second one has to be made.
    ASSERT_EQ(container->HealthBars().size(), 2u);
    EXPECT_EQ(firstBar.GetGameObject().Parent(), layer);
    EXPECT_EQ(firstBar.GetGameObject().Name(), "HealthBar");
    EXPECT_EQ(firstBar.Health().Get(), &first);
    EXPECT_EQ(secondBar.Health().Get(), &second);
    EXPECT_EQ(firstBar.GetParts().fill->GetColour(), HealthBar::kGreenColor);
    EXPECT_EQ(secondBar.GetParts().fill->GetColour(), HealthBar::kDefaultColor);
    EXPECT_FALSE(firstBar.GetParts().valueText->GetGameObject().ActiveSelf());
}

TEST_F(HealthBarsContainerTest, ABarIsReleasedWhenItsUnitDiesOrTheBattleEndsAndIsReused) {
    // Two ways of ending a bar's use. After the second the unit is still alive with 70 health, so
    // the bar has to let go of a health that has not died.
    const struct {
        const char* name;
        std::function<void(Vesk::HealthBarsContainer&, FakeHealth&)> release;
    } cases[] = {
        {"unit dies", [](Vesk::HealthBarsContainer&, FakeHealth& unit) { unit.Reduce(1000.0f); }},
        {"battle ends", [](Vesk::HealthBarsContainer& bars, FakeHealth&) { bars.Deactivate(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHealth& unit = MakeUnit(std::string("Unit ") + c.name);
        HealthBar& bar = Spawn(unit);
        unit.Reduce(30.0f);
        app.RunFor(0.3);

        c.release(*container, unit);
        EXPECT_TRUE(IsFree(bar));
        EXPECT_FALSE(bar.Health());

        // A different starting health shows that the reference is taken anew: 10 of 40 leaves
        // 0.75, where the old reference of 100 would give 0.9.
        FakeHealth& next = MakeUnit(std::string("Next ") + c.name, 40.0f);
        HealthBar& reused = Spawn(next);
        EXPECT_EQ(&reused, &bar);
        EXPECT_FALSE(IsFree(reused));
        EXPECT_EQ(reused.Health().Get(), &next);
        EXPECT_FLOAT_EQ(reused.ReferenceHealth(), 40.0f);
        EXPECT_FLOAT_EQ(Fill(reused), 1.0f);
        EXPECT_TRUE(reused.IsFaded());
        // Only the new unit moves it.
        next.Reduce(10.0f);
        EXPECT_FLOAT_EQ(Fill(reused), 0.75f);
        // Frees the bar for the next case, which is why the whole loop ends with a single bar.
        container->Deactivate();
    }
    EXPECT_EQ(container->HealthBars().size(), 1u);
}

TEST_F(HealthBarsContainerTest, ABarReusedWithin200MsGetsNoneOfItsPreviousUnitsPendingChanges) {
    const struct {
        const char* name;
        std::function<void(Vesk::HealthBarsContainer&, FakeHealth&)> release;
    } cases[] = {
        {"unit dies", [](Vesk::HealthBarsContainer&, FakeHealth& unit) { unit.Reduce(1000.0f); }},
        {"battle ends", [](Vesk::HealthBarsContainer& bars, FakeHealth&) { bars.Deactivate(); }},
        {"bar taken away", [](Vesk::HealthBarsContainer& bars,
                              FakeHealth& unit) { bars.DestroyHealthBar(unit.AsRef()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHealth& unit = MakeUnit(std::string("Unit ") + c.name);
        HealthBar& bar = Spawn(unit);
        unit.Reduce(30.0f);
        // Only 100 of the 200 ms have passed, so the back fill's change from this hit is still
        // pending when the bar is released. The 300 ms run below goes well past its due time and
        // would expose it on the new unit.
        app.RunFor(0.1);
        c.release(*container, unit);

        FakeHealth& next = MakeUnit(std::string("Next ") + c.name);
        HealthBar& reused = Spawn(next);
        ASSERT_EQ(&reused, &bar);
        app.RunFor(0.3);
        EXPECT_FLOAT_EQ(Fill(reused), 1.0f);
        EXPECT_FLOAT_EQ(BackFill(reused), 1.0f);
        EXPECT_TRUE(reused.IsFaded());
        // A unit that outlived its bar can still be hit, and that must no longer reach the bar.
        // The dead unit is left out, as another hit would only raise Died again.
        if (!unit.IsDie()) {
            unit.Reduce(10.0f);
            EXPECT_FLOAT_EQ(Fill(reused), 1.0f);
        }
        container->Deactivate();
    }
}

TEST_F(HealthBarsContainerTest, TwoBarsOnOneHealthBothMoveAndDestroyTakesAwayTheLaterOne) {
    FakeHealth& unit = MakeUnit("Shielded");
    HealthBar& first = Spawn(unit);
    HealthBar& second = Spawn(unit);

    unit.Reduce(20.0f);
    EXPECT_FLOAT_EQ(Fill(first), 0.8f);
    EXPECT_FLOAT_EQ(Fill(second), 0.8f);

    // Both bars match this health, and the one spawned last is taken.
    container->DestroyHealthBar(unit.AsRef());
    EXPECT_FALSE(IsFree(first));
    EXPECT_TRUE(IsFree(second));
    // Its binding stays: the unit's death still releases it.
    EXPECT_EQ(second.Health().Get(), &unit);
    // One death reaches both bars: the hidden one drops its health, and the one still on show
    // becomes free.
    unit.Reduce(1000.0f);
    EXPECT_FALSE(second.Health());
    EXPECT_TRUE(IsFree(first));
}

TEST_F(HealthBarsContainerTest, UpgradeAndVisibilityActOnEveryBarOfThatHealth) {
    FakeHealth& unit = MakeUnit("Unit", 100.0f);
    FakeHealth& other = MakeUnit("Other", 100.0f);
    HealthBar& bar = Spawn(unit);
    HealthBar& otherBar = Spawn(other);

    container->HealthBarVisible(unit.AsRef(), true);
    EXPECT_FALSE(bar.IsFaded());
    EXPECT_TRUE(otherBar.IsFaded());
    container->HealthBarVisible(unit.AsRef(), false);
    EXPECT_TRUE(bar.IsFaded());

    // Lifts health to 200 while the reference is still 100. The upgrade makes 200 the new
    // reference, so the later hit of 50 takes a quarter and leaves 0.75; against 100 it would take
    // half.
    unit.Increase(100.0f);
    app.RunFor(0.3);
    container->UpgradeHealthBar(unit.AsRef());
    EXPECT_FLOAT_EQ(bar.ReferenceHealth(), 200.0f);
    // The bar stays on show after the upgrade, although health now equals the reference.
    EXPECT_FALSE(bar.IsFaded());
    unit.Reduce(50.0f);
    EXPECT_FLOAT_EQ(Fill(bar), 0.75f);
}

TEST_F(HealthBarsContainerTest, ABarWhoseTargetIsGoneIsReleasedAndStillReportsAfterReuse) {
    // The second round gets the bar released in the first, so it fails if releasing a bar also
    // cuts the container's link to its lost-target event.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        FakeHealth& unit = MakeUnit("Doomed");
        HealthBar& bar = Spawn(unit);
        app.Step();
        EXPECT_FALSE(IsFree(bar));

        unit.GetGameObject().Destroy();
        // Leaves one frame for the destruction and another for the bar to notice that its target
        // is gone.
        app.Step(2);
        EXPECT_TRUE(IsFree(bar));
        EXPECT_FALSE(bar.Health());
    }
    EXPECT_EQ(container->HealthBars().size(), 1u);
}

TEST_F(HealthBarsContainerTest, ALostTargetReleasesTheBarThatRaisedItNotAnotherOnTheSameHealth) {
    FakeHealth& unit = MakeUnit("Unit");
    // Gives the first bar a target of its own while both bars share one health. Looking up the bar
    // by health would free the later one, as DestroyHealthBar does, so this shows that the release
    // goes by the bar that raised the event.
    engine::GameObject& anchor = scene->CreateObject("Anchor");
    HealthBar& first = container->SpawnHealthBar(anchor.TransformRef(), unit.AsRef(), kBarSize,
                                                 HealthBar::kGreenColor, false);
    HealthBar& second = Spawn(unit);

    anchor.Destroy();
    app.Step(2);
    EXPECT_TRUE(IsFree(first));
    EXPECT_FALSE(IsFree(second));
    EXPECT_EQ(second.Health().Get(), &unit);
}

TEST_F(HealthBarsContainerTest, AFullBarShowsAtOnceOnlyOverATargetUnderATower) {
    engine::GameObject& tower = scene->CreateObject("Tower");
    tower.AddComponent<Vesk::MainTower>();
    // Sits two levels below the tower, so a check of the direct parent alone would miss it.
    engine::GameObject& roof = tower.CreateChild("Roof").CreateChild("Flag");
    const struct {
        const char* name;
        engine::GameObject& followed;
        bool shown;
    } cases[] = {
        {"the tower itself", tower, true},
        {"a part under the tower", roof, true},
        {"a unit on the field", MakeUnit("Unit").GetGameObject(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The health belongs to a separate object outside the tower in every case, so only the
        // followed target can decide whether the full bar shows.
        FakeHealth& health = MakeUnit(std::string("Health of ") + c.name);
        HealthBar& bar = container->SpawnHealthBar(c.followed.TransformRef(), health.AsRef(),
                                                   kBarSize, HealthBar::kGreenColor, false);
        EXPECT_FLOAT_EQ(Fill(bar), 1.0f);
        EXPECT_EQ(bar.IsFaded(), !c.shown);
        // A reused bar follows its new target's rule, not the last one's.
        container->Deactivate();
    }
    EXPECT_EQ(container->HealthBars().size(), 1u);
}

}  // namespace
}  // namespace health_bar_testing
