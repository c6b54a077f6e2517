/*
 * Checks the texts that float up from a point. Playing at a world position has to project it
 * through the main camera, show a text node under the canvas at that screen point, then raise and
 * fade it until it is hidden and kept for reuse. The fixture sets up the camera and one entry with
 * a duration of 1 s and a rise of 100 units, so each 0.1 s frame adds 10 units and takes away a
 * tenth of the alpha.
 */
#include <gtest/gtest.h>

#include "FeedbackFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/FloatingTextFeedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace uitest {
namespace {

using engine::Colour;
using engine::FloatingTextFeedback;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class FeedbackPlayerFloatingTextTest : public FeedbackFixture {
protected:
    // Members are initialised before this body runs, so the text entry already exists here and can
    // be given its timing.
    FeedbackPlayerFloatingTextTest() {
        GameObject& eye = scene->CreateObject("MainCamera");
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetMain(true);
        text.SetTiming(Timing(0.0f, 1.0f));
        text.SetRiseDistance(100.0f);
    }

    static Vec2 ScreenCenterOf(GameObject& node) { return RectOf(node).ScreenCenter(); }
    Vec2 Projected(Vec3 world) const {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    bool IsDrawn(const GameObject& node) {
        for (const engine::UiDrawItem& item : engine::UiDrawList::Build(runtime())) {
            // Compares the graphic's own object alone, so a drawn child such as the icon does not
            // count for its parent.
            if (&item.graphic->GetGameObject() == &node) {
                return true;
            }
        }
        return false;
    }

    engine::Camera* camera = nullptr;
    FloatingTextFeedback& text = player.Add<FloatingTextFeedback>(RectOf(canvas));
};

void ExpectVec2(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

TEST_F(FeedbackPlayerFloatingTextTest, TextAppearsAtTheProjectedPointRisesFadesAndGoes) {
    const Vec3 hit{2.0f, 1.0f, 5.0f};
    const engine::TextOutline outline{.colour = Colour::Black(), .width = 3.0f};
    text.SetText("13").SetColour(Colour::Red()).SetIcon("coin").SetOutline(outline);
    player.PlayAt(hit);

    ASSERT_EQ(text.ActiveTexts().size(), 1u);
    GameObject& node = *text.ActiveTexts()[0];
    EXPECT_EQ(node.Parent(), &canvas);
    ExpectVec2(ScreenCenterOf(node), Projected(hit));
    const auto& label = *node.GetComponent<engine::Text>();
    EXPECT_EQ(label.GetText(), "13");
    EXPECT_EQ(label.GetColour(), Colour::Red());
    EXPECT_EQ(label.Outline(), outline);
    EXPECT_EQ(ui.SpriteId("FloatingText/Icon"), "coin");
    EXPECT_TRUE(IsDrawn(node));

    app.Step(5);
    // Canvas units are screen pixels here; screen y grows downward.
    ExpectVec2(ScreenCenterOf(node), Projected(hit) - Vec2{0.0f, 50.0f});
    EXPECT_NEAR(ui.Alpha("FloatingText"), 0.5f, 1e-4f);
    EXPECT_TRUE(player.IsPlaying());

    // The text's second is up. The node is switched off rather than destroyed, which is why the
    // reference can still be read below.
    app.Step(5);
    EXPECT_TRUE(text.ActiveTexts().empty());
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_FALSE(IsDrawn(node));
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerFloatingTextTest, QuickHitsEachKeepTheirTextAndNodesAreReused) {
    text.SetText("1");
    player.PlayAt({0.0f, 0.0f, 0.0f});
    app.Step(3);
    // A new play restarts the timeline but leaves the first number floating.
    text.SetText("2");
    player.PlayAt({1.0f, 0.0f, 0.0f});
    ASSERT_EQ(text.ActiveTexts().size(), 2u);
    EXPECT_EQ(text.ActiveTexts()[0]->GetComponent<engine::Text>()->GetText(), "1");
    EXPECT_EQ(text.ActiveTexts()[1]->GetComponent<engine::Text>()->GetText(), "2");
    // At 1.0 s the first number has had its full second and goes. The second, started at 0.3 s,
    // has 0.3 s left and goes after three more steps. The first run was replaced, so one
    // completion is raised.
    app.Step(7);
    EXPECT_EQ(text.ActiveTexts().size(), 1u);
    app.Step(3);
    EXPECT_TRUE(text.ActiveTexts().empty());
    EXPECT_EQ(completions, 1);

    const std::size_t nodes = canvas.ChildCount();
    // The two finished nodes serve these two plays, so the canvas gains no child.
    player.PlayAt({0.0f, 0.0f, 0.0f});
    player.PlayAt({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(canvas.ChildCount(), nodes);
    // Without an icon the icon stays hidden.
    EXPECT_FALSE(text.ActiveTexts()[0]->FindDescendant("Icon")->ActiveSelf());
}

TEST_F(FeedbackPlayerFloatingTextTest, PlayWithoutPositionShowsOverThePlayersNode) {
    RectOf(playerObject).SetAnchoredPosition({-120.0f, 300.0f});
    // Without a point, the player's own node gives the place. It stands off centre, so a text left
    // at the middle of the canvas would fail.
    player.Play();
    ASSERT_EQ(text.ActiveTexts().size(), 1u);
    ExpectVec2(ScreenCenterOf(*text.ActiveTexts()[0]), RectOf(playerObject).ScreenCenter());
}

TEST_F(FeedbackPlayerFloatingTextTest, RestoreRemovesTheTextsAndDestroyingThePlayerDeletesThem) {
    player.PlayAt({0.0f, 0.0f, 0.0f});
    app.Step(2);
    // Restoring clears the text at 0.2 s, well before its second is up.
    player.RestoreInitialValues();
    EXPECT_TRUE(text.ActiveTexts().empty());

    player.PlayAt({0.0f, 0.0f, 0.0f});
    const std::size_t withTexts = canvas.ChildCount();
    playerObject.Destroy();
    app.Step(1);
    // The player's own node and its one text node are gone.
    EXPECT_EQ(canvas.ChildCount(), withTexts - 2);
}

TEST_F(FeedbackPlayerFloatingTextTest, PointsThatCannotBeShownSpawnNothing) {
    engine::LogCapture log;
    // The camera stands at z -10 and this point lies behind it. With nothing to show, the run
    // completes inside the call.
    player.PlayAt({0.0f, 0.0f, -20.0f});
    EXPECT_TRUE(text.ActiveTexts().empty());
    EXPECT_EQ(completions, 1);

    camera->SetMain(false);
    player.PlayAt({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(text.ActiveTexts().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no main camera"));
}

}  // namespace
}  // namespace uitest
