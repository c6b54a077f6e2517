/*
 * Tests input actions from raw events to announced phases: pointer and key events are pushed into
 * a headless runtime, a frame is stepped, and the action's flags, value and phases are compared.
 * The fixture builds an asset from JSON, has the runtime's input system track it and enables it,
 * so a test body starts with live actions. Pushed events are followed by a frame before their
 * effect is checked, while disabling an action is checked at once. The closing part reuses the
 * fixture with a one-button asset and runs it once per interaction string and hold length.
 */
#include "engine/input/InputAction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TestAsset.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::InputAction;
using engine::InputActionAsset;
using engine::InputActionPhase;
using engine::KeyPhase;
using engine::PointerPhase;
using engine::Vec2;
using Phases = std::vector<InputActionPhase>;

constexpr auto S = InputActionPhase::Started;
constexpr auto P = InputActionPhase::Performed;
constexpr auto C = InputActionPhase::Canceled;

// Drives the test asset through a headless runtime: events are pushed, then a frame runs.
class InputActionTest : public testing::Test {
protected:
    // Members are initialised in declaration order, so app exists before the asset is tracked, and
    // document is filled before the reader that parses it. document holds its own copy of json, so
    // a caller may pass a temporary. The closing frame runs with the asset enabled and no input,
    // so that frame is already over when a test pushes its first event.
    explicit InputActionTest(const nlohmann::json& json = input_test::TestAssetJson())
        : document(json),
          asset(std::make_shared<InputActionAsset>(
              InputActionAsset::FromJson(engine::JsonReader(document, "test.json")))) {
        engine::InputSystem::Of(app.GetRuntime()).Track(asset);
        asset->Enable();
        Frame();
    }

    InputAction& Action(const char* name) { return *asset->FindAction(name, true); }
    // Sends the event as pointer 0, the one the asset's pointer bindings follow; a test that needs
    // another pointer has to push the event itself.
    void Pointer(PointerPhase phase, Vec2 position) {
        app.GetRuntime().Input().Push(engine::PointerEvent{phase, position, 0});
    }
    // Takes the runtime's key name, such as "Return" or "Up", not the spelling used in binding
    // paths, such as "enter" or "upArrow".
    void Key(const char* key, bool down) {
        app.GetRuntime().Input().Push(
            engine::KeyEvent{down ? KeyPhase::Pressed : KeyPhase::Released, key});
    }
    void Frame(int count = 1) { app.Step(count); }
    // Keeps every phase the action announces, in order.
    Phases& Record(InputAction& action) {
        // One callback serves all three events, because the context carries the phase. The numbers
        // 1 to 3 give each registration a listener key of its own under the same owner.
        const auto keep = [this](const InputAction::CallbackContext& context) {
            phases.push_back(context.Phase());
        };
        action.started.AddListener(engine::ListenerKey(this, 1), keep);
        action.performed.AddListener(engine::ListenerKey(this, 2), keep);
        action.canceled.AddListener(engine::ListenerKey(this, 3), keep);
        // Returned by reference, so phases announced later show up in the caller's variable. The
        // list is shared by the whole fixture: recording two actions in one test would mix their
        // phases.
        return phases;
    }

    engine::HeadlessApp app;
    nlohmann::json document;
    std::shared_ptr<InputActionAsset> asset;
    Phases phases;
};

struct Flags {
    bool pressed;
    bool held;
    bool released;
    bool operator==(const Flags&) const = default;
};

// Order matters in the expectations: pressed this frame, held now, released this frame. A fresh
// press reads {true, true, false}, a button still down {false, true, false}.
Flags FlagsOf(const InputAction& action) {
    return {action.WasPressedThisFrame(), action.IsPressed(), action.WasReleasedThisFrame()};
}

// Follows one press through four frames. The two edge flags each last a single frame, the held
// flag spans the frames between them, and the frame without news announces no phase. After the
// release the action goes back to Waiting, not to Canceled.
TEST_F(InputActionTest, PointerPressReportsPressedHeldAndReleasedAcrossFrames) {
    InputAction& tap = Action("Tap");
    Phases& seen = Record(tap);
    Pointer(PointerPhase::Pressed, {10, 20});
    Frame();
    EXPECT_EQ(FlagsOf(tap), (Flags{true, true, false}));
    EXPECT_EQ(seen, (Phases{S, P}));
    Frame();
    EXPECT_EQ(FlagsOf(tap), (Flags{false, true, false}));
    EXPECT_FLOAT_EQ(tap.ReadValue<float>(), 1.0f);
    Pointer(PointerPhase::Released, {10, 20});
    Frame();
    EXPECT_EQ(FlagsOf(tap), (Flags{false, false, true}));
    EXPECT_EQ(seen, (Phases{S, P, C}));
    Frame();
    EXPECT_EQ(FlagsOf(tap), (Flags{false, false, false}));
    EXPECT_EQ(tap.Phase(), InputActionPhase::Waiting);
}

// Both events arrive before the frame runs, so the button is already up when the flags are read.
// The press must not get lost: both edges are set while held is false, and all three phases are
// announced in order.
TEST_F(InputActionTest, PressAndReleaseInOneFrameCountBoth) {
    InputAction& tap = Action("Tap");
    Phases& seen = Record(tap);
    Pointer(PointerPhase::Pressed, {1, 1});
    Pointer(PointerPhase::Released, {1, 1});
    Frame();
    EXPECT_EQ(FlagsOf(tap), (Flags{true, false, true}));
    EXPECT_EQ(seen, (Phases{S, P, C}));
}

// Reads the action in every hook of the frame.
class Reader : public engine::Component {
public:
    explicit Reader(InputAction* action) : _action(action) {}

    std::vector<std::string> seen;

protected:
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }

private:
    // A frame may run several fixed steps; each hook is noted once in a row.
    void Note(const char* hook) {
        // Hooks are noted only while the press flag is set, so frames without a fresh press leave
        // the list alone. Comparing with the last entry folds repeated fixed steps into one.
        if (_action->WasPressedThisFrame() && (seen.empty() || seen.back() != hook)) {
            seen.emplace_back(hook);
        }
    }

    InputAction* _action;
};

TEST_F(InputActionTest, ActionsAreReadBeforeFixedUpdateAndUpdate) {
    auto& reader =
        app.GetRuntime().Scenes().PersistentScene().CreateObject("Reader").AddComponent<Reader>(
            &Action("Jump"));
    Frame();
    Key("Space", true);
    Frame();
    // The key is still down here, but the press flag must be gone. If it lasted a second frame,
    // "FixedUpdate" would be appended again after "Update" and the comparison would fail.
    Frame();
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"FixedUpdate", "Update"}));
}

TEST_F(InputActionTest, TwoDimensionalCompositeReadsTheKeysHeld) {
    struct Case {
        std::vector<const char*> keys;
        Vec2 expected;
    };
    // Length of each axis when (1, 1) is scaled to length one: 1 / sqrt(2). Diagonal movement is
    // therefore no faster than straight movement.
    constexpr float kDiagonal = 0.70710678f;
    // Opposite keys cancel out, as A and D give -1 + 1 = 0. Up and W are both bound to the "up"
    // part, so holding the two still gives 1 and not 2.
    const std::vector<Case> cases{
        {{}, {0, 0}},
        {{"W"}, {0, 1}},
        {{"S"}, {0, -1}},
        {{"D"}, {1, 0}},
        {{"A", "D"}, {0, 0}},
        {{"W", "D"}, {kDiagonal, kDiagonal}},
        {{"A", "S"}, {-kDiagonal, -kDiagonal}},
        {{"Up", "W"}, {0, 1}},
        {{"Up", "A"}, {-kDiagonal, kDiagonal}},
    };
    InputAction& move = Action("Move");
    for (const Case& c : cases) {
        // Releases are pushed before the presses of the same frame, so a key left over from the
        // previous case is cleared and one needed again ends up held.
        for (const char* key : {"W", "A", "S", "D", "Up"}) {
            Key(key, false);
        }
        for (const char* key : c.keys) {
            Key(key, true);
        }
        Frame();
        const Vec2 value = move.ReadValue<Vec2>();
        EXPECT_NEAR(value.x, c.expected.x, 1e-5f) << c.keys.size() << " keys";
        EXPECT_NEAR(value.y, c.expected.y, 1e-5f) << c.keys.size() << " keys";
    }
}

// W starts and performs the action, and adding D changes the value from (0, 1) to a diagonal,
// which performs it again. The extra frame with unchanged keys adds nothing. Letting go of both
// keys in one frame adds one more Performed and then Canceled, since the value has come to rest at
// zero.
TEST_F(InputActionTest, ValueActionStartsPerformsOnChangesAndCancelsAtRest) {
    Phases& seen = Record(Action("Move"));
    Key("W", true);
    Frame();
    EXPECT_EQ(seen, (Phases{S, P}));
    Key("D", true);
    Frame();
    Frame();
    EXPECT_EQ(seen, (Phases{S, P, P}));
    Key("W", false);
    Key("D", false);
    Frame();
    EXPECT_EQ(seen, (Phases{S, P, P, P, C}));
}

TEST_F(InputActionTest, DeltaIsTheFrameMovementAndPositionFollowsThePointer) {
    InputAction& drag = Action("Drag");
    InputAction& point = Action("Point");
    Phases& seen = Record(drag);
    Pointer(PointerPhase::Pressed, {10, 10});
    Frame();
    EXPECT_EQ(drag.ReadValue<Vec2>(), (Vec2{0, 0}));
    EXPECT_EQ(point.ReadValue<Vec2>(), (Vec2{10, 10}));

    Pointer(PointerPhase::Moved, {15, 12});
    Pointer(PointerPhase::Moved, {20, 30});
    Frame();
    // The two moves of this frame add up: (5, 2) from (10, 10) to (15, 12), then (5, 18) to (20,
    // 30), together (10, 20). The position simply keeps the last point.
    EXPECT_EQ(drag.ReadValue<Vec2>(), (Vec2{10, 20}));
    EXPECT_EQ(point.ReadValue<Vec2>(), (Vec2{20, 30}));
    EXPECT_TRUE(drag.WasPerformedThisFrame());

    // No movement: the delta falls back to zero, once.
    Frame();
    EXPECT_EQ(drag.ReadValue<Vec2>(), (Vec2{0, 0}));
    EXPECT_TRUE(drag.WasPerformedThisFrame());
    Frame();
    EXPECT_FALSE(drag.WasPerformedThisFrame());
    // A PassThrough action announces Performed alone, without Started or Canceled, even when its
    // value returns to zero.
    EXPECT_EQ(seen, (Phases{P, P, P}));
    EXPECT_EQ(point.ReadValue<Vec2>(), (Vec2{20, 30}));
}

// The event carries pointer id 1. Neither the press nor the position may reach the actions, so
// Point still reads its initial zero.
TEST_F(InputActionTest, OtherPointersDoNotDriveThePrimaryOne) {
    app.GetRuntime().Input().Push(engine::PointerEvent{PointerPhase::Pressed, {5, 5}, 1});
    Frame();
    EXPECT_FALSE(Action("Tap").IsPressed());
    EXPECT_EQ(Action("Point").ReadValue<Vec2>(), (Vec2{0, 0}));
}

TEST_F(InputActionTest, DisabledActionIgnoresInputAndDisablingCancels) {
    InputAction& tap = Action("Tap");
    Phases& seen = Record(tap);
    Pointer(PointerPhase::Pressed, {1, 1});
    Frame();
    tap.Disable();
    // No frame has run since Disable(), so Canceled has to be announced from within that call.
    // Code that listens for the end of a press is thereby told even when the action is switched
    // off midway.
    EXPECT_EQ(seen, (Phases{S, P, C}));
    EXPECT_FALSE(tap.IsPressed());
    EXPECT_EQ(tap.Phase(), InputActionPhase::Disabled);
    Pointer(PointerPhase::Released, {1, 1});
    Pointer(PointerPhase::Pressed, {1, 1});
    Frame();
    EXPECT_EQ(FlagsOf(tap), (Flags{false, false, false}));
    // Disabling one action leaves its map enabled; the map's other actions keep working.
    EXPECT_TRUE(asset->FindActionMap("Play")->Enabled());
    asset->Disable();
    EXPECT_FALSE(asset->Enabled());
}

// Tap has no initial state check, so a pointer that went down while the action was off is ignored
// after Enable(), however many frames pass. Only a release followed by a new press counts.
TEST_F(InputActionTest, ButtonHeldWhenEnabledCountsOnlyWhenPressedAgain) {
    InputAction& tap = Action("Tap");
    tap.Disable();
    Pointer(PointerPhase::Pressed, {1, 1});
    Frame();
    tap.Enable();
    Frame(2);
    EXPECT_EQ(FlagsOf(tap), (Flags{false, false, false}));
    Pointer(PointerPhase::Released, {1, 1});
    Frame();
    Pointer(PointerPhase::Pressed, {1, 1});
    Frame();
    EXPECT_EQ(FlagsOf(tap), (Flags{true, true, false}));
}

// Charge sets initialStateCheck in the asset, so the key already down at Enable() starts and
// performs it on the next frame without a new press. Recording begins before Enable() so that no
// phase is missed.
TEST_F(InputActionTest, InitialStateCheckPicksUpAHeldKey) {
    InputAction& charge = Action("Charge");
    charge.Disable();
    Key("Return", true);
    Frame();
    Phases& seen = Record(charge);
    charge.Enable();
    Frame();
    EXPECT_TRUE(charge.IsPressed());
    EXPECT_EQ(seen, (Phases{S, P}));
}

// The kind follows from the action's setup and not from its current input: the reads throw
// although nothing has been pressed yet.
TEST_F(InputActionTest, ReadingTheOtherValueKindThrows) {
    EXPECT_THROW((void)Action("Move").ReadValue<float>(), std::logic_error);
    EXPECT_THROW((void)Action("Tap").ReadValue<Vec2>(), std::logic_error);
    EXPECT_NO_THROW((void)Action("Point").ReadValue<Vec2>());
}

TEST_F(InputActionTest, BindingMaskKeepsOnlyItsGroup) {
    asset->SetBindingMask(engine::InputBinding::MaskByGroup("Keyboard"));
    Pointer(PointerPhase::Pressed, {1, 1});
    Key("W", true);
    Frame();
    EXPECT_FALSE(Action("Tap").IsPressed());
    EXPECT_EQ(Action("Move").ReadValue<Vec2>(), (Vec2{0, 1}));
    asset->SetBindingMask(std::nullopt);
    Frame();
    // The pointer went down while the mask hid Tap's binding. Lifting the mask makes the held
    // press count without a new one, unlike disabling and enabling the action again.
    EXPECT_TRUE(Action("Tap").IsPressed());
}

// The pointer and W stay down through all cases, so a changed result comes from the device list
// alone. An absent list means no restriction, whereas an empty list leaves no binding active.
TEST_F(InputActionTest, DevicesKeepOnlyTheBindingsOfThoseDevices) {
    using Devices = std::optional<std::vector<std::string>>;
    const struct {
        const char* name;
        Devices devices;
        bool tap;
        Vec2 move;
    } cases[] = {
        {"keyboard only", Devices{{"<Keyboard>"}}, false, {0, 1}},
        // Pointer bindings follow a mouse or a touchscreen.
        {"mouse only", Devices{{"<Mouse>"}}, true, {0, 0}},
        {"touchscreen and keyboard", Devices{{"<Touchscreen>", "<Keyboard>"}}, true, {0, 1}},
        {"no devices at all", Devices{std::vector<std::string>{}}, false, {0, 0}},
        {"every device", std::nullopt, true, {0, 1}},
    };
    Pointer(PointerPhase::Pressed, {1, 1});
    Key("W", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        asset->SetDevices(c.devices);
        Frame();
        EXPECT_EQ(asset->Devices(), c.devices);
        EXPECT_EQ(Action("Tap").IsPressed(), c.tap);
        EXPECT_EQ(Action("Move").ReadValue<Vec2>(), c.move);
    }

    asset->SetDevices(Devices{{"<Keyboard>"}});
    // One unsupported entry rejects the whole list, and the list set before stays in force, as the
    // next check shows.
    EXPECT_THROW(asset->SetDevices(Devices{{"<Keyboard>", "<Gamepad>"}}), std::invalid_argument);
    EXPECT_EQ(asset->Devices(), Devices{{"<Keyboard>"}});
}

TEST_F(InputActionTest, DestroyedAssetIsNoLongerUpdated) {
    engine::InputSystem& system = engine::InputSystem::Of(app.GetRuntime());
    EXPECT_EQ(system.TrackedCount(), 1u);
    // The fixture held the asset's only owning pointer, so this destroys it; tracking must not
    // keep it alive. Action() must not be called after this point, because it dereferences asset.
    asset.reset();
    Pointer(PointerPhase::Pressed, {1, 1});
    Frame();
    EXPECT_EQ(system.TrackedCount(), 0u);
    // Device state is kept apart from the assets, so the press is still registered with nothing
    // left to track.
    EXPECT_TRUE(system.Devices().IsPointerDown());
}

// One button with the given interaction, bound to the space key.
nlohmann::json InteractionAsset(const std::string& interaction) {
    nlohmann::json json = nlohmann::json::parse(R"({
      "name": "Interactions",
      "maps": [{"name": "Map",
                "actions": [{"name": "Fire", "type": "Button"}],
                "bindings": [{"path": "<Keyboard>/space", "action": "Fire"}]}]})");
    // Adds the "interactions" key to the single action, so one JSON text serves every parameter.
    json["maps"][0]["actions"][0]["interactions"] = interaction;
    return json;
}

class InteractionTest : public InputActionTest,
                        public testing::WithParamInterface<std::tuple<std::string, int, Phases>> {
protected:
    // GetParam() is static in GoogleTest, so it can be used here, before any base class is
    // constructed.
    InteractionTest() : InputActionTest(InteractionAsset(std::get<0>(GetParam()))) {}
};

TEST_P(InteractionTest, PressHeldForFramesRaisesPhases) {
    const auto& [interaction, heldFrames, expected] = GetParam();
    InputAction& fire = Action("Fire");
    Phases& seen = Record(fire);
    Key("Space", true);
    Frame(heldFrames);
    Key("Space", false);
    Frame(2);
    EXPECT_EQ(seen, expected) << interaction;
    EXPECT_EQ(fire.Phase(), InputActionPhase::Waiting);
}

// 30 frames a second: 2 frames is a quick tap, 20 frames holds longer than 0.4 s.
INSTANTIATE_TEST_SUITE_P(
    Interactions, InteractionTest,
    testing::Values(
        std::make_tuple("", 2, Phases{S, P, C}), std::make_tuple("Press", 2, Phases{S, P, C}),
        std::make_tuple("Press(behavior=1)", 2, Phases{S, P}),
        std::make_tuple("Press(behavior=2)", 2, Phases{S, P, P}),
        std::make_tuple("Hold", 20, Phases{S, P, C}), std::make_tuple("Hold", 5, Phases{S, C}),
        std::make_tuple("Hold(duration=0.1)", 5, Phases{S, P, C}),
        std::make_tuple("Tap", 2, Phases{S, P}), std::make_tuple("Tap", 20, Phases{S, C})),
    [](const testing::TestParamInfo<InteractionTest::ParamType>& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, and the
        // names must be unique. "Press(behavior=1)" held for 2 frames becomes
        // "Press_behavior_1__held_2"; the frame count keeps the two Hold and the two Tap cases
        // apart.
        std::string name = std::get<0>(info.param).empty() ? "None" : std::get<0>(info.param);
        std::ranges::replace_if(
            name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
        return name + "_held_" + std::to_string(std::get<1>(info.param));
    });

}  // namespace
