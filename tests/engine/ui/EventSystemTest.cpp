/*
 * Feeds simulated taps, presses and drags into a UI scene and checks which object receives them.
 * The cases build canvases of buttons, images or plain nodes, send pointer input through the ui
 * helper or straight into the runtime's input queue, and read the outcome from click counters or
 * from a log of pointer events. Expected hits rest on rectangle arithmetic around the screen
 * centre, with screen y growing downward while anchored y grows upward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::Button;
using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;

// Records the pointer events it gets.
class PointerProbe final : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    explicit PointerProbe(std::vector<std::string>* log) : _log(log) {}
    void OnPointerDown(const PointerEventData&) override { _log->push_back(Name() + ".down"); }
    void OnPointerUp(const PointerEventData&) override { _log->push_back(Name() + ".up"); }
    void OnPointerClick(const PointerEventData&) override { _log->push_back(Name() + ".click"); }
    void OnBeginDrag(const PointerEventData&) override { _log->push_back(Name() + ".begin"); }
    void OnDrag(const PointerEventData& event) override {
        // Only the horizontal part of the move is logged, cut to a whole number: 100 pixels in
        // four steps give "drag 25" each, and a purely vertical move gives "drag 0".
        _log->push_back(Name() + ".drag " + std::to_string(static_cast<int>(event.delta.x)));
    }
    void OnEndDrag(const PointerEventData&) override { _log->push_back(Name() + ".end"); }

private:
    // Borrowed from the fixture; it must outlive the probe.
    std::vector<std::string>* _log;
};

class EventSystemTest : public UiFixture {
protected:
    // A 200 x 100 button centred on the screen (540, 960) that counts its clicks.
    Button& MakeButton(GameObject& parent, const std::string& name, int* clicks) {
        GameObject& object = MakeImage(parent, name, {200, 100});
        Button& button = object.AddComponent<Button>();
        // The listener keeps the pointer, not the count, so the counter must still exist whenever
        // the button can be clicked.
        button.OnClick().AddListener([clicks] { ++*clicks; });
        return button;
    }

    static constexpr Vec2 kCentre{540, 960};
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TapClicksTheButtonUnderThePointerOnly) {
    GameObject& canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas, "Button", &clicks);

    ui.ClickAt(kCentre);
    // The button spans x 440 to 640, so 641 is just past its right edge.
    ui.ClickAt({540 + 101, 960});
    EXPECT_EQ(clicks, 1);
    // The canvas going live made the scene's event system.
    EXPECT_NE(engine::EventSystem::Current(runtime()), nullptr);
    EXPECT_NE(scene->FindRoot("EventSystem"), nullptr);
}

TEST_F(EventSystemTest, EachSceneWithACanvasKeepsItsOwnEventSystem) {
    MakeCanvas("First");
    runtime().Scenes().AddToBuild("Second", [](engine::Scene&) {});
    engine::Scene& second = runtime().Scenes().LoadScene(1);
    GameObject& canvas = second.CreateObject("SecondCanvas");
    engine::RectTransform::Ensure(canvas);
    canvas.AddComponent<engine::Canvas>();
    int clicks = 0;
    MakeButton(canvas, "Button", &clicks);
    ASSERT_NE(second.FindRoot("EventSystem"), nullptr);

    auto unload = runtime().Scenes().UnloadSceneAsync(*scene);
    // The unload needs frames to finish. The fixture's pointer is dropped before they run because
    // the scene it names is going away.
    scene = nullptr;
    ASSERT_TRUE(app.RunUntil([&] { return unload->IsDone(); }, 1.0));
    ui.ClickAt(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TopmostTargetWins) {
    int under = 0;
    int over = 0;
    // Later siblings are on top.
    GameObject& canvas = MakeCanvas();
    MakeButton(canvas, "Under", &under);
    MakeButton(canvas, "Over", &over);
    ui.ClickAt(kCentre);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // A canvas with a higher sorting order beats hierarchy order, even made earlier.
    int front = 0;
    int back = 0;
    MakeButton(MakeCanvas("Front", 10), "FrontButton", &front);
    MakeButton(MakeCanvas("Back", 5), "BackButton", &back);
    ui.ClickAt(kCentre);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    // The first canvas is still live beneath both new ones, so its unchanged count shows that one
    // tap reaches one target.
    EXPECT_EQ(over, 1);
}

// Each case blocks the top button in one way, then taps where two buttons overlap. Inactive
// objects and groups that do not block raycasts let the tap fall through to the lower button. A
// button that is disabled or not interactable, by itself or through its group, still takes the hit
// and swallows it.
TEST_F(EventSystemTest, TapsThatMustDoNothing) {
    struct Case {
        const char* label;
        void (*block)(GameObject& top, Button& button);
        // Whether the button beneath gets the tap instead.
        bool reachesBeneath;
    };
    const Case cases[] = {
        {"inactive button", [](GameObject& top, Button&) { top.SetActive(false); }, true},
        {"inactive parent", [](GameObject& top, Button&) { top.Parent()->SetActive(false); }, true},
        {"not interactable", [](GameObject&, Button& button) { button.SetInteractable(false); },
         false},
        {"disabled button", [](GameObject&, Button& button) { button.SetEnabled(false); }, false},
        {"group not interactable",
         [](GameObject& top, Button&) {
             top.Parent()->AddComponent<engine::CanvasGroup>().SetInteractable(false);
         },
         false},
        {"group not blocking raycasts",
         [](GameObject& top, Button&) {
             top.Parent()->AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject& canvas = MakeCanvas(c.label);
        int beneath = 0;
        int top = 0;
        MakeButton(canvas, "Beneath", &beneath);
        // The panel holds the top button alone, so blocking through the parent leaves Beneath, a
        // sibling of the panel, untouched.
        GameObject& panel = MakeNode(canvas, "Panel", {1080, 1920});
        Button& button = MakeButton(panel, "Top", &top);
        c.block(button.GetGameObject(), button);

        ui.ClickAt(kCentre);
        EXPECT_EQ(top, 0);
        EXPECT_EQ(beneath, c.reachesBeneath ? 1 : 0);
        // Canvases pile up over the loop. Switching this one off keeps it out of the next case's
        // tap, and keeps its listeners from writing to counters that end with this pass.
        canvas.SetActive(false);
    }
}

TEST_F(EventSystemTest, GroupInteractabilityIsInherited) {
    GameObject& canvas = MakeCanvas();
    GameObject& outer = MakeNode(canvas, "Outer", {1080, 1920});
    GameObject& inner = MakeNode(outer, "Inner", {1080, 1920});
    int clicks = 0;
    Button& button = MakeButton(inner, "Button", &clicks);
    outer.AddComponent<engine::CanvasGroup>().SetInteractable(false);
    auto& innerGroup = inner.AddComponent<engine::CanvasGroup>();

    EXPECT_FALSE(button.IsInteractable());
    // The outer group stays non-interactable; cutting the inner group off from it lets the inner
    // group's own setting decide.
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_TRUE(button.IsInteractable());
    ui.ClickAt(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickBubblesFromALabelToItsButton) {
    GameObject& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas, "Button", &clicks);
    GameObject& label = MakeNode(button.GetGameObject(), "Label", {150, 50});
    label.AddComponent<engine::Text>().SetText("Play");

    // The label lies over the tap point, so the click has to travel from it up to the object that
    // holds the Button.
    ui.ClickAt(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragDoesNotClick) {
    GameObject& canvas = MakeCanvas();
    GameObject& target = MakeImage(canvas, "Target", {600, 600});
    target.AddComponent<PointerProbe>(&log);

    // Each step is 25 pixels, enough to start the drag on the first one. Up comes before end, and
    // no click follows.
    ui.Drag(kCentre, kCentre + Vec2{100, 0}, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"Target.down", "Target.begin", "Target.drag 25",
                                             "Target.drag 25", "Target.drag 25", "Target.drag 25",
                                             "Target.up", "Target.end"}));

    // Small moves within the threshold still click.
    log.clear();
    ui.Drag(kCentre, kCentre + Vec2{6, 6}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"Target.down", "Target.up", "Target.click"}));

    // A release far away with no move in between is a drag too.
    log.clear();
    ui.Press(kCentre);
    // The release itself has to raise the begin and one drag before the up. The logged 0 is the
    // horizontal part of a vertical move.
    ui.Release(kCentre + Vec2{0, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"Target.down", "Target.begin", "Target.drag 0",
                                             "Target.up", "Target.end"}));
}

TEST_F(EventSystemTest, ReleaseOverAnotherTargetDoesNotClick) {
    GameObject& canvas = MakeCanvas();
    int left = 0;
    int right = 0;
    RectOf(MakeButton(canvas, "Left", &left).GetGameObject()).SetAnchoredPosition({-110, 0});
    RectOf(MakeButton(canvas, "Right", &right).GetGameObject()).SetAnchoredPosition({110, 0});
    // Left spans x 330 to 530 and Right 550 to 750. Press, a 6 pixel move and release are queued
    // together and handled in one step, so events within a frame must keep their order.
    runtime().Input().Push({engine::PointerPhase::Pressed, {430, 960}, 0});
    runtime().Input().Push({engine::PointerPhase::Moved, {436, 960}, 0});
    runtime().Input().Push({engine::PointerPhase::Released, {436, 960}, 0});
    app.Step();
    EXPECT_EQ(left, 1);

    // With the threshold raised, a press on one and a release on the other is still no click.
    engine::EventSystem::Current(runtime())->SetDragThreshold(1000);
    // The pointer travels 220 pixels, far below the raised threshold, so the missing click comes
    // from the change of target and not from a drag.
    ui.Press({430, 960});
    ui.Release({650, 960});
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
}

TEST_F(EventSystemTest, MaskClipsHitsToItsRect) {
    GameObject& canvas = MakeCanvas();
    GameObject& viewport = MakeNode(canvas, "Viewport", {200, 200});
    viewport.AddComponent<engine::RectMask>();
    int clicks = 0;
    Button& button = MakeButton(viewport, "Button", &clicks);
    // Moved up by 120, the button covers screen y 790 to 890, while the viewport starts at 860.
    // Only the strip from 860 to 890 can be hit: 820 misses it and 870 lies in it.
    RectOf(button.GetGameObject()).SetAnchoredPosition({0, 120});

    ui.ClickAt({540, 960 - 140});  // on the button, outside the viewport
    EXPECT_EQ(clicks, 0);
    ui.ClickAt({540, 960 - 90});  // on the button, inside the viewport
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PointerOverUiFollowsRaycastTargets) {
    GameObject& canvas = MakeCanvas();
    GameObject& image = MakeImage(canvas, "Image", {200, 200});
    app.Step();
    engine::EventSystem& events = *engine::EventSystem::Current(runtime());

    EXPECT_TRUE(events.IsPointerOverUI(kCentre));
    EXPECT_FALSE(events.IsPointerOverUI({10, 10}));
    // The change must count at once, as no frame runs before the next query.
    image.GetComponent<engine::Image>()->SetRaycastTarget(false);
    EXPECT_FALSE(events.IsPointerOverUI(kCentre));

    image.GetComponent<engine::Image>()->SetRaycastTarget(true);
    runtime().Input().Push({engine::PointerPhase::Moved, kCentre, 0});
    EXPECT_TRUE(events.IsPointerOverUI());
}

TEST_F(EventSystemTest, DestroyedPressTargetIsForgotten) {
    GameObject& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas, "Button", &clicks);
    ui.Press(kCentre);
    button.GetGameObject().Destroy();
    // The step lets the destruction take effect, so the release meets a press whose target no
    // longer exists.
    app.Step();
    ui.Release(kCentre);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace uitest
