/*
 * Checks what the fade, scale, punch and move effects do to their targets over time, and how they
 * behave when values are restored, a player is copied from a template, or a target or the player
 * is destroyed. The cases add entries to the fixture's player, play it and step frames of 0.1 s,
 * so an effect of 0.4 s is halfway after two steps. Linear easing makes the values midway plain
 * averages. Finished runs are counted in completions, which a restored or replaced run does not
 * raise.
 */
#include <gtest/gtest.h>

#include "FeedbackFixture.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFadeFeedback.h"
#include "engine/ui/MoveFeedback.h"
#include "engine/ui/PunchScaleFeedback.h"
#include "engine/ui/ScaleFeedback.h"

namespace uitest {
namespace {

using engine::CanvasGroupFadeFeedback;
using engine::GameObject;
using engine::MoveFeedback;
using engine::MoveSpace;
using engine::Vec2;
using engine::Vec3;

class FeedbackPlayerEffectsTest : public FeedbackFixture {
protected:
    GameObject& panel = MakeNode(canvas, "Panel");
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
};

void ExpectVec2(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

struct FadeCase {
    float start;
    float end;
};

TEST_F(FeedbackPlayerEffectsTest, FadeRunsBetweenTheAlphasSetBeforeEachPlay) {
    auto& fade = player.Add<CanvasGroupFadeFeedback>(group);
    fade.SetTiming(Timing(0.0f, 0.4f));
    // No case starts at 0.7, so finding the start alpha right after Play shows that the call
    // itself sets it, before any frame.
    group.SetAlpha(0.7f);
    // The first element names FadeCase so that the list's type can be deduced; the bare braces
    // after it take that type.
    for (const FadeCase& fadeCase : {FadeCase{1.0f, 0.0f}, {0.0f, 1.0f}, {0.2f, 0.8f}}) {
        SCOPED_TRACE(testing::Message() << fadeCase.start << " to " << fadeCase.end);
        fade.SetAlphas(fadeCase.start, fadeCase.end);
        player.Play();
        EXPECT_FLOAT_EQ(group.Alpha(), fadeCase.start);
        app.Step(2);
        EXPECT_NEAR(group.Alpha(), (fadeCase.start + fadeCase.end) / 2.0f, 1e-5f);
        app.Step(2);
        EXPECT_FLOAT_EQ(group.Alpha(), fadeCase.end);
    }
    EXPECT_EQ(completions, 3);
}

TEST_F(FeedbackPlayerEffectsTest, FadeWithoutDurationSetsTheEndAlphaAtOnce) {
    player.Add<CanvasGroupFadeFeedback>(group).SetAlphas(1.0f, 0.25f).SetTiming(Timing(0.0f, 0.0f));
    // A zero duration leaves nothing to step, so the end alpha and the completion both arrive
    // inside this call.
    player.Play();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerEffectsTest, RestorePutsBackTheValuesCapturedAtFirstPlay) {
    auto& rect = RectOf(panel);
    rect.SetAnchoredPosition({10.0f, 20.0f});
    group.SetAlpha(0.6f);
    player.Add<CanvasGroupFadeFeedback>(group).SetAlphas(1.0f, 0.0f).SetTiming(Timing(0.0f, 0.5f));
    player.Add<engine::ScaleFeedback>(panel)
        .SetScales(Vec3::Zero(), Vec3::One() * 2.0f)
        .SetTiming(Timing(0.0f, 0.5f));
    player.Add<MoveFeedback>(panel, MoveSpace::AnchoredPosition)
        .SetDestination(Vec2{300.0f, 400.0f})
        .SetTiming(Timing(0.0f, 0.5f));

    // Before initialisation there is nothing to restore.
    player.RestoreInitialValues();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.6f);

    // Alpha 0.6, scale 1 and position (10, 20) have to be captured before the effects write to
    // them. Two steps then leave the 0.5 s effects partway, so the restore has something to undo.
    player.Play();
    app.Step(2);
    player.RestoreInitialValues();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.6f);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3::One());
    ExpectVec2(rect.AnchoredPosition(), {10.0f, 20.0f});
    // The effects are over: nothing moves any more.
    app.RunFor(1.0);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.6f);
    ExpectVec2(rect.AnchoredPosition(), {10.0f, 20.0f});
    EXPECT_EQ(completions, 0);

    // Initialising again captures the values of now.
    group.SetAlpha(0.3f);
    // The new capture replaces the 0.6 of the first play, so the last restore gives 0.3.
    player.Initialize();
    player.Play();
    app.RunFor(1.0);
    player.RestoreInitialValues();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.3f);
}

TEST_F(FeedbackPlayerEffectsTest, EntryAddedAfterInitialisationCapturesAtOnce) {
    // The player is initialised while still empty, so the entry added next needs its own capture.
    // Without it the restore could not bring back 0.4 after the fade has ended at 0.
    player.Initialize();
    group.SetAlpha(0.4f);
    player.Add<CanvasGroupFadeFeedback>(group).SetAlphas(1.0f, 0.0f);
    player.Play();
    app.RunFor(1.0);
    player.RestoreInitialValues();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.4f);
}

TEST_F(FeedbackPlayerEffectsTest, PunchRestartedMidwaySettlesOnItsRestScale) {
    panel.GetTransform().SetLocalScale(Vec3::One() * 1.5f);
    player.Add<engine::PunchScaleFeedback>(panel)
        .SetPunch(Vec3::One() * 0.5f, 4, 0.5f)
        .SetTiming(Timing(0.0f, 0.8f));
    player.Play();
    app.Step(1);
    EXPECT_NE(panel.GetTransform().LocalScale(), Vec3::One() * 1.5f);
    // The scale is off its rest value at this moment. A restart that took the current scale as the
    // new rest would drift away from 1.5 with each play. The two interrupted runs raise no
    // completion, which leaves one for the last.
    player.Play();
    app.Step(1);
    player.Play();
    app.RunFor(1.0);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3::One() * 1.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerEffectsTest, MoveReachesAPointOrANodeReadWhenTheMoveStarts) {
    auto& rect = RectOf(panel);
    GameObject& corner = MakeNode(canvas, "Corner");
    GameObject& button = MakeNode(corner, "Button", {50.0f, 50.0f});
    // Corner has its own anchors, offset and half scale, so anchored positions of the button and
    // the panel cannot be compared. The last check uses screen centres instead.
    RectOf(corner).SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    RectOf(corner).SetAnchoredPosition({-200.0f, -150.0f});
    corner.GetTransform().SetLocalScale(Vec3::One() * 0.5f);

    auto& move = player.Add<MoveFeedback>(panel, MoveSpace::AnchoredPosition);
    move.SetLabel("MoveToSpellbook");
    move.SetTiming(Timing(0.0f, 0.4f));
    move.SetDestination(Vec2{100.0f, -50.0f});
    player.Play();
    app.Step(2);
    ExpectVec2(rect.AnchoredPosition(), {50.0f, -25.0f});
    app.Step(2);
    ExpectVec2(rect.AnchoredPosition(), {100.0f, -50.0f});

    player.Find<MoveFeedback>("MoveToSpellbook")->SetDestination(button);
    // The button moves after it was named as the destination. Its place has to be read when the
    // move starts, or the panel would stop short by these 40 units, which count as 20 outside
    // Corner.
    RectOf(button).SetAnchoredPosition({40.0f, 0.0f});
    player.Play();
    app.Step(4);
    ExpectVec2(rect.ScreenCenter(), RectOf(button).ScreenCenter());
}

TEST_F(FeedbackPlayerEffectsTest, WorldMoveAndMismatchedDestinations) {
    engine::LogCapture log;
    GameObject& ship = scene->CreateObject("Ship");
    GameObject& dock = scene->CreateObject("Dock");
    dock.GetTransform().SetPosition({4.0f, 0.0f, 8.0f});
    auto& move = player.Add<MoveFeedback>(ship, MoveSpace::WorldPosition);
    move.SetTiming(Timing(0.0f, 0.2f));
    move.SetDestination(Vec3{1.0f, 2.0f, 3.0f});
    // A two-dimensional point does not fit a world move: it is reported as an error and leaves the
    // earlier (1, 2, 3) in force.
    move.SetDestination(Vec2{9.0f, 9.0f});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "an anchored destination for a world"));
    player.Play();
    app.Step(2);
    EXPECT_EQ(ship.GetTransform().Position(), (Vec3{1.0f, 2.0f, 3.0f}));

    move.SetDestination(dock);
    player.Play();
    app.Step(2);
    EXPECT_EQ(ship.GetTransform().Position(), dock.GetTransform().Position());
}

TEST_F(FeedbackPlayerEffectsTest, FeedbacksAreFoundByKindAndLabel) {
    player.Add<CanvasGroupFadeFeedback>(group).SetLabel("Show");
    player.Add<engine::ScaleFeedback>(panel).SetLabel("Pop");
    player.Add<CanvasGroupFadeFeedback>(group).SetLabel("Hide");
    EXPECT_EQ(player.FeedbacksOf<CanvasGroupFadeFeedback>().size(), 2u);
    // Entries are numbered from 0 in the order they were added. Kind and label must both match, so
    // "Pop", which belongs to a scale, is not found as a fade.
    EXPECT_EQ(player.Find<CanvasGroupFadeFeedback>("Hide"), &player.GetFeedback(2));
    EXPECT_EQ(player.Find<CanvasGroupFadeFeedback>("Pop"), nullptr);
}

TEST_F(FeedbackPlayerEffectsTest, InstantiatedPlayerDrivesItsOwnCopyOfTheTargets) {
    std::unique_ptr<GameObject> prefab = runtime().CreateTemplate("Bar");
    auto& prefabGroup = prefab->AddComponent<engine::CanvasGroup>();
    auto& prefabPlayer = prefab->AddComponent<engine::FeedbackPlayer>();
    prefabPlayer.Add<CanvasGroupFadeFeedback>(prefabGroup)
        .SetAlphas(1.0f, 0.0f)
        .SetTiming(Timing(0.0f, 0.2f));
    // Outside the template: stays pointed at the scene's group.
    prefabPlayer.Add<CanvasGroupFadeFeedback>(group)
        .SetAlphas(1.0f, 0.5f)
        .SetTiming(Timing(0.0f, 0.2f));

    GameObject& bar = runtime().Instantiate(*prefab, &canvas);
    auto& barPlayer = *bar.GetComponent<engine::FeedbackPlayer>();
    const auto fades = barPlayer.FeedbacksOf<CanvasGroupFadeFeedback>();
    ASSERT_EQ(fades.size(), 2u);
    // A target inside the template has to be redirected to its copy. Otherwise playing the bar
    // would fade the template's group, which must still be at 1 at the end.
    EXPECT_EQ(fades[0]->Target(), bar.GetComponent<engine::CanvasGroup>());
    EXPECT_EQ(fades[1]->Target(), &group);

    barPlayer.Play();
    app.Step(2);
    EXPECT_FLOAT_EQ(bar.GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(prefabGroup.Alpha(), 1.0f);
}

TEST_F(FeedbackPlayerEffectsTest, DestroyedTargetOrPlayerIsNeverTouched) {
    GameObject& doomed = MakeNode(canvas, "Doomed");
    auto& doomedGroup = doomed.AddComponent<engine::CanvasGroup>();
    player.Add<CanvasGroupFadeFeedback>(doomedGroup).SetTiming(Timing(0.0f, 0.5f));
    player.Add<CanvasGroupFadeFeedback>(group).SetAlphas(0.0f, 1.0f).SetTiming(Timing(0.0f, 0.5f));
    player.Play();
    app.Step(1);
    // The target goes after 0.1 s of its 0.5 s fade. The other fade runs on to its end, so the run
    // still completes once.
    doomed.Destroy();
    app.RunFor(1.0);
    EXPECT_EQ(completions, 1);

    engine::LogCapture log;
    player.Play();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "its canvas group is gone"));
    app.Step(1);
    // The player is a component of this object and goes with it, so neither reference may be used
    // after the next step.
    playerObject.Destroy();
    app.Step(1);
    // At most 0.2 s of the 0.5 s fade has run, so the alpha is short of 1 and must stay where it
    // is.
    const float left = group.Alpha();
    app.RunFor(1.0);
    EXPECT_FLOAT_EQ(group.Alpha(), left);
    EXPECT_LT(left, 1.0f);
}

}  // namespace
}  // namespace uitest
