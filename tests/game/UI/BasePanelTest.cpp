/*
 * Drives a scripted panel through showing and hiding and checks which of its object, dynamic layer
 * and static layer are on at each stage. Show turns on the object and the dynamic layer, waits for
 * the entrance, then turns on the static layer and calls back; Hide waits for the exit and then
 * turns everything off. Entrance and exit run on game time, so tests advance the app past their
 * length before looking at the end state. Overlapping, failing and destroyed runs are covered too,
 * since each could otherwise finish its last steps on a panel that has moved on.
 */
#include "PanelFixture.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using namespace panel_testing;

class BasePanelTest : public PanelFixture {};

TEST_F(BasePanelTest, ShowTurnsTheLayersOnInOrderAndCallsBackLast) {
    auto& panel = MakePanel("Panel", true, false);
    panel.showSeconds = 0.5f;
    int calls = 0;
    // Sampled inside the callback, because checking after the run could not tell whether the
    // static layer came on before or after it.
    bool staticOnAtCallback = false;

    panel.Show([&] {
        ++calls;
        staticOnAtCallback = StaticActive(panel);
    });

    // During the entrance the panel and its dynamic layer show, the static layer does not.
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(ObjectActive(panel));
    EXPECT_TRUE(DynamicActive(panel));
    EXPECT_FALSE(StaticActive(panel));
    EXPECT_EQ(panel.steps, (std::vector<std::string>{"OnShow"}));
    EXPECT_EQ(calls, 0);

    // 0.6 s takes the app just past the 0.5 s entrance.
    app.RunFor(0.6);
    EXPECT_TRUE(StaticActive(panel));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(staticOnAtCallback);
    EXPECT_NE(panel.DynamicRect(), nullptr);
}

TEST_F(BasePanelTest, HideRunsTheExitWhileVisibleThenTurnsEverythingOff) {
    auto& panel = MakePanel("Panel", true, false);
    // With showSeconds at 0 the entrance ends inside this call, so the static layer is already on
    // when Hide begins, with no frame in between.
    panel.Show();
    panel.hideSeconds = 0.5f;

    panel.Hide();
    // The shown state flips as soon as Hide is called, while the objects stay active until the
    // exit has ended.
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(ObjectActive(panel));
    EXPECT_TRUE(StaticActive(panel));

    app.RunFor(0.6);
    EXPECT_FALSE(ObjectActive(panel));
    EXPECT_FALSE(DynamicActive(panel));
    EXPECT_FALSE(StaticActive(panel));
}

struct RepeatCase {
    const char* name;
    bool startShown;
    bool show;
};

class RepeatTest : public PanelFixture, public ::testing::WithParamInterface<RepeatCase> {};

// A repeated request must not run OnShow or OnHide again, so steps stays empty, and a repeated
// Show also drops its callback. The panel has no static layer here, so StaticActive is not asked.
TEST_P(RepeatTest, AskingForTheStateAlreadyHeldDoesNothing) {
    auto& panel = MakePanel("Panel", false, GetParam().startShown);
    ASSERT_EQ(panel.IsShown(), GetParam().startShown);
    int calls = 0;

    if (GetParam().show) {
        panel.Show([&] { ++calls; });
    } else {
        panel.Hide();
    }
    app.Step(2);

    EXPECT_EQ(panel.IsShown(), GetParam().startShown);
    EXPECT_EQ(ObjectActive(panel), GetParam().startShown);
    EXPECT_TRUE(panel.steps.empty());
    EXPECT_EQ(calls, 0);
}

INSTANTIATE_TEST_SUITE_P(States, RepeatTest,
                         ::testing::Values(RepeatCase{"ShowWhenShown", true, true},
                                           RepeatCase{"HideWhenHidden", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BasePanelTest, AShowOvertakenByAHideSkipsItsLastTwoSteps) {
    auto& panel = MakePanel("Panel", true, false);
    panel.showSeconds = 0.5f;
    int calls = 0;
    panel.Show([&] { ++calls; });

    // The exit takes no time, so the panel is off while the 0.5 s entrance is still waiting. When
    // that wait ends, the stale entrance must neither turn the static layer on nor call back.
    panel.Hide();
    app.RunFor(0.6);

    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(ObjectActive(panel));
    EXPECT_FALSE(StaticActive(panel));
    EXPECT_EQ(calls, 0);
}

TEST_F(BasePanelTest, AHideOvertakenByAShowLeavesThePanelShown) {
    auto& panel = MakePanel("Panel", true, false);
    panel.Show();
    panel.hideSeconds = 0.5f;
    panel.Hide();

    // This Show completes at once, with the exit still pending until 0.5 s. Running to 0.6 s
    // proves that the old exit no longer turns the panel off when it ends.
    panel.Show();
    app.RunFor(0.6);

    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(ObjectActive(panel));
    EXPECT_TRUE(StaticActive(panel));
}

// The exception from OnShow is caught and logged with the panel's name and its own text. The steps
// after the entrance are skipped, so the object stays on without its static layer and the callback
// is lost.
TEST_F(BasePanelTest, AFailingEntranceIsLoggedAndLeavesThePanelHalfShown) {
    engine::LogCapture log;
    auto& panel = MakePanel("Broken", true, false);
    panel.failShow = true;
    int calls = 0;

    panel.Show([&] { ++calls; });
    app.Step();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken: showing the panel failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken entrance"));
    EXPECT_TRUE(ObjectActive(panel));
    EXPECT_FALSE(StaticActive(panel));
    EXPECT_EQ(calls, 0);
}

TEST_F(BasePanelTest, AFailingExitIsLoggedAndLeavesThePanelVisible) {
    engine::LogCapture log;
    auto& panel = MakePanel("Broken", false, true);
    panel.failHide = true;

    panel.Hide();
    app.Step();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken: hiding the panel failed"));
    // The state already says hidden although the object is still active: the throw comes before
    // BasePanel::OnHide, and nothing after it turns the object off.
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(ObjectActive(panel));
}

TEST_F(BasePanelTest, SetCameraPutsBothLayersInFrontOfTheCameraAtTheDistance) {
    auto& panel = MakePanel("Panel", true, false);
    panel.SetDistance(42.0f);

    panel.SetCamera();

    for (const engine::Canvas* canvas : {panel.DynamicCanvas(), panel.StaticCanvas()}) {
        EXPECT_EQ(canvas->RenderMode(), engine::CanvasRenderMode::ScreenSpaceCamera);
        EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 42.0f);
    }
}

TEST_F(BasePanelTest, ThePanelEndsItsRoutinesWithItsObject) {
    auto& panel = MakePanel("Panel", true, false);
    panel.showSeconds = 0.5f;
    int calls = 0;
    panel.Show([&] { ++calls; });

    // The entrance is still waiting here. Its callback must not fire once the object is gone, and
    // the test reads only its own counter afterwards.
    panel.GetGameObject().Destroy();
    app.RunFor(0.6);

    EXPECT_EQ(calls, 0);
}

}  // namespace
