/*
 * Drives the PlayerInput wrapper inside a headless app and checks what its action maps hold and
 * how they react to input. The tests push pointer and key events into the runtime's input, step a
 * frame so that the actions take them in, then read the actions or the phases recorded by a
 * receiver. Maps have to be enabled before events count, so the tests that expect a reaction
 * enable the wrapper or one map first. Others go through the wrapper as a collection, filter it by
 * device or dispose it. The last two load altered copies of the asset from a temporary folder and
 * check the error they get.
 */
#include "game/Core/PlayerInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/TempFolder.h"
#include "engine/testing/HeadlessApp.h"

namespace Vesk::PlayerInputTests {

using engine::InputAction;
using engine::InputActionPhase;
using engine::InputActionType;
using engine::InteractionKind;
using engine::PointerPhase;
using engine::Vec2;

// GoogleTest builds a new fixture for each test, so enabled maps, masks, devices and callbacks set
// in one test do not reach the next.
class PlayerInputTest : public testing::Test {
protected:
    // Pushes one pointer event without stepping the app. The tests follow it with Frame before
    // they read an action.
    void Pointer(PointerPhase phase, Vec2 position) {
        app.GetRuntime().Input().Push(engine::PointerEvent{phase, position, 0});
    }
    // The key is given by name, such as "Escape", or as the letter itself. A key stays down across
    // frames until a release is pushed, which the device test relies on.
    void Key(const char* key, bool down) {
        app.GetRuntime().Input().Push(
            engine::KeyEvent{down ? engine::KeyPhase::Pressed : engine::KeyPhase::Released, key});
    }
    // WasPressedThisFrame and WasReleasedThisFrame concern the latest frame, so a test that checks
    // them steps exactly once after the event.
    void Frame(int count = 1) { app.Step(count); }

    // Must stay above input, whose initializer asks app for its runtime. Members are destroyed in
    // reverse order, so the wrapper also goes before the runtime it was built on.
    engine::HeadlessApp app;
    PlayerInput input{app.GetRuntime(), engine::Resources()};
};

// Compares by index, so moving an action within the asset fails the test even if nothing else
// about it changes.
TEST_F(PlayerInputTest, PlayerMapHoldsItsActionsInOrder) {
    struct Expected {
        const char* name;
        InputActionType type;
        const char* control;
        InteractionKind interaction;
        bool initialStateCheck;
    };
    const std::vector<Expected> expected{
        {"TouchPosition", InputActionType::PassThrough, "Vector2", InteractionKind::None, false},
        {"TouchDelta", InputActionType::PassThrough, "Vector2", InteractionKind::None, false},
        {"Touch", InputActionType::Button, "Button", InteractionKind::Press, false},
        {"Move", InputActionType::Value, "Button", InteractionKind::None, true},
        {"Back", InputActionType::Button, "Button", InteractionKind::Press, false},
    };
    const std::vector<InputAction*>& actions = input.Player().Get().Actions();
    // An assertion that stops the test, because the loop below indexes actions by the length of
    // expected.
    ASSERT_EQ(actions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actions[i]->Name(), expected[i].name);
        EXPECT_EQ(actions[i]->Type(), expected[i].type) << expected[i].name;
        EXPECT_EQ(actions[i]->ExpectedControlType(), expected[i].control) << expected[i].name;
        EXPECT_EQ(actions[i]->Interaction().kind, expected[i].interaction) << expected[i].name;
        EXPECT_EQ(actions[i]->InitialStateCheck(), expected[i].initialStateCheck);
        EXPECT_FALSE(actions[i]->Id().empty());
    }
    // Touch and Back both have the Press kind in the table, so the behavior is what tells them
    // apart: Touch also performs on release, Back on the press alone.
    EXPECT_EQ(input.Player().Touch().Interaction().behavior,
              engine::PressBehavior::PressAndRelease);
    EXPECT_EQ(input.Player().Back().Interaction().behavior, engine::PressBehavior::PressOnly);
    // Compares addresses: the typed accessor and the "map/action" lookup must lead to the same
    // object, not to equal copies.
    EXPECT_EQ(&input.Player().Move(), input.FindAction("Player/Move"));
    EXPECT_EQ(input.asset().Name(), "PlayerInput");
}

TEST_F(PlayerInputTest, PlayerBindingsKeepTheirPathsAndGroups) {
    struct Expected {
        const char* action;
        const char* path;
        const char* groups;
    };
    // The "2DVector" row is a composite with no group of its own. The four key rows right after it
    // are its parts, and they carry the group.
    const std::vector<Expected> expected{
        {"TouchPosition", "<Touchscreen>/primaryTouch/position", "Touch"},
        {"TouchPosition", "<Mouse>/position", "Keyboard"},
        {"Touch", "<Touchscreen>/primaryTouch/press", "Touch"},
        {"Touch", "<Mouse>/press", "Keyboard"},
        {"Move", "2DVector", ""},
        {"Move", "<Keyboard>/#(W)", "Keyboard"},
        {"Move", "<Keyboard>/#(S)", "Keyboard"},
        {"Move", "<Keyboard>/#(A)", "Keyboard"},
        {"Move", "<Keyboard>/#(D)", "Keyboard"},
        {"TouchDelta", "<Touchscreen>/primaryTouch/delta", "Touch"},
        {"TouchDelta", "<Mouse>/delta", "Keyboard"},
        {"Back", "<Keyboard>/escape", "Touch;Keyboard"},
    };
    const std::vector<engine::InputBinding>& bindings = input.Player().Get().Bindings();
    ASSERT_EQ(bindings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bindings[i].action, expected[i].action) << i;
        EXPECT_EQ(bindings[i].path, expected[i].path) << i;
        EXPECT_EQ(bindings[i].groups, expected[i].groups) << i;
    }
    // Index 4 is the composite row. Its path is written "2DVector", its name "2D Vector" with a
    // space.
    EXPECT_TRUE(bindings[4].isComposite);
    EXPECT_EQ(bindings[4].name, "2D Vector");
    // Rows 5 to 8 are W, S, A and D, so the names must come out as up, down, left and right in
    // that order. Swapping two of them would turn the movement around while the paths still looked
    // right.
    const std::vector<std::string> parts{bindings[5].name, bindings[6].name, bindings[7].name,
                                         bindings[8].name};
    EXPECT_EQ(parts, (std::vector<std::string>{"up", "down", "left", "right"}));
    // The wrapper lists the bindings of the whole asset: the 12 rows above and 7 outside the
    // Player map, 19 together.
    EXPECT_EQ(input.bindings().size(), expected.size() + 7);
}

TEST_F(PlayerInputTest, EditorMapHoldsTheDevelopmentKeys) {
    std::vector<std::string> names;
    for (const InputAction* action : input.Editor().Get().Actions()) {
        names.push_back(action->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"SpeedUp", "SlowDown", "PauseEditor", "GiveExp"}));
    EXPECT_EQ(input.Editor().SpeedUp().Interaction().kind, InteractionKind::Hold);
    EXPECT_EQ(input.Editor().PauseEditor().Interaction().kind, InteractionKind::Tap);
    // A Tap interaction does not make this a Button action; its type is still Value.
    EXPECT_EQ(input.Editor().PauseEditor().Type(), InputActionType::Value);

    // The Cyrillic letter on the T key holds SpeedUp too.
    input.Editor().Enable();
    // The letter is given as its UTF-8 bytes, so the test does not depend on the encoding of the
    // source file.
    Key("\xD0\x95", true);
    Frame();
    EXPECT_TRUE(input.Editor().SpeedUp().IsPressed());
}

TEST_F(PlayerInputTest, SchemesAreFoundByNameAndKept) {
    const engine::InputControlScheme& touch = input.TouchScheme();
    // Both calls must return the same object, so a caller may keep the reference.
    EXPECT_EQ(&input.TouchScheme(), &touch);
    EXPECT_EQ(touch.name, "Touch");
    EXPECT_EQ(touch.bindingGroup, "Touch");
    // Stops the test before devices[0] could read an empty list. The keyboard check further down
    // uses at(0), which throws instead.
    ASSERT_EQ(touch.devices.size(), 1u);
    EXPECT_EQ(touch.devices[0].devicePath, "<Touchscreen>");
    EXPECT_EQ(input.KeyboardScheme().devices.at(0).devicePath, "<Keyboard>");
    EXPECT_EQ(input.controlSchemes().size(), 2u);
}

TEST_F(PlayerInputTest, TouchPressesAndPositionComeFromThePrimaryPointer) {
    input.Enable();
    EXPECT_TRUE(input.Player().enabled());
    Frame();
    Pointer(PointerPhase::Pressed, {120, 340});
    Frame();
    EXPECT_TRUE(input.Player().Touch().WasPressedThisFrame());
    EXPECT_EQ(input.Player().TouchPosition().ReadValue<Vec2>(), (Vec2{120, 340}));

    Pointer(PointerPhase::Moved, {150, 300});
    Frame();
    EXPECT_TRUE(input.Player().Touch().IsPressed());
    // The delta is the step from the last position: 150 - 120 = 30 and 300 - 340 = -40.
    // TouchPosition gives the new absolute position.
    EXPECT_EQ(input.Player().TouchDelta().ReadValue<Vec2>(), (Vec2{30, -40}));
    EXPECT_EQ(input.Player().TouchPosition().ReadValue<Vec2>(), (Vec2{150, 300}));

    Pointer(PointerPhase::Released, {150, 300});
    Frame();
    // In the release frame the release is reported while IsPressed is already false.
    EXPECT_TRUE(input.Player().Touch().WasReleasedThisFrame());
    EXPECT_FALSE(input.Player().Touch().IsPressed());
}

TEST_F(PlayerInputTest, MoveFromLetterKeysAndBackFromEscape) {
    // Enables one map instead of the wrapper, which is why the Editor map must still be disabled
    // at the end.
    input.Player().Enable();
    Frame();
    Key("W", true);
    Key("D", true);
    Key("Escape", true);
    Frame();
    const Vec2 move = input.Player().Move().ReadValue<Vec2>();
    // W gives (0, 1) and D gives (1, 0). Their sum (1, 1) is scaled to length 1, so each part is 1
    // / sqrt(2), about 0.7071, and diagonal movement is no faster than straight movement.
    EXPECT_NEAR(move.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(move.y, 0.7071f, 1e-4f);
    EXPECT_TRUE(input.Player().Back().WasPressedThisFrame());
    EXPECT_FALSE(input.Editor().enabled());
}

// Counts the handler calls it receives per action.
class Receiver final : public PlayerInput::IPlayerActions {
public:
    // Keeps the phases in the order they arrive, since the tests compare the sequence as well as
    // the number of calls.
    std::vector<InputActionPhase> touch;
    // One counter for the four handlers besides OnTouch, so position or movement calls cannot mix
    // into the recorded touch phases.
    int others = 0;

    void OnTouchPosition(const PlayerInput::CallbackContext&) override { ++others; }
    void OnTouchDelta(const PlayerInput::CallbackContext&) override { ++others; }
    void OnTouch(const PlayerInput::CallbackContext& context) override {
        touch.push_back(context.Phase());
    }
    void OnMove(const PlayerInput::CallbackContext&) override { ++others; }
    void OnBack(const PlayerInput::CallbackContext&) override { ++others; }
};

class PlayerInputCallbackTest : public PlayerInputTest {
protected:
    // The base fixture is complete when this body runs, so the wrapper can be enabled here. Tests
    // then add receivers to maps that are already on.
    PlayerInputCallbackTest() {
        input.Enable();
        Frame();
    }

    // A press and a release of the primary pointer, in two frames.
    void Tap() {
        // Press and release share one position, and each gets its own frame so that Touch sees two
        // separate changes.
        Pointer(PointerPhase::Pressed, {0, 0});
        Frame();
        Pointer(PointerPhase::Released, {0, 0});
        Frame();
    }

    static constexpr auto S = InputActionPhase::Started;
    static constexpr auto P = InputActionPhase::Performed;
};

TEST_F(PlayerInputCallbackTest, SameReceiverAddedTwiceIsCalledOnce) {
    Receiver receiver;
    input.Player().AddCallbacks(&receiver);
    // The second add of the same pointer is ignored; otherwise the tap below would record six
    // phases instead of three. Adding null is accepted and does nothing.
    input.Player().AddCallbacks(&receiver);
    input.Player().AddCallbacks(nullptr);
    Tap();
    // Pressed and released: started and performed, then performed again.
    EXPECT_EQ(receiver.touch, (std::vector<InputActionPhase>{S, P, P}));
}

TEST_F(PlayerInputCallbackTest, RemoveAndUnregisterDetachTheReceiver) {
    Receiver removed;
    Receiver unregistered;
    input.Player().AddCallbacks(&removed);
    input.Player().AddCallbacks(&unregistered);
    // Both calls stop the callbacks, but RemoveCallbacks also takes the receiver off the list,
    // while UnregisterCallbacks leaves it there. The second half of the test shows the difference.
    input.Player().RemoveCallbacks(&removed);
    input.Player().UnregisterCallbacks(&unregistered);
    Tap();
    EXPECT_TRUE(removed.touch.empty());
    EXPECT_TRUE(unregistered.touch.empty());

    // A removed receiver may come back; an unregistered one is still listed, so adding is ignored.
    input.Player().AddCallbacks(&removed);
    input.Player().AddCallbacks(&unregistered);
    Tap();
    // All three phases come from the second tap, because the first one ran while the receiver was
    // detached.
    EXPECT_EQ(removed.touch.size(), 3u);
    EXPECT_TRUE(unregistered.touch.empty());
}

TEST_F(PlayerInputCallbackTest, SetCallbacksReplacesEveryReceiver) {
    Receiver first;
    Receiver second;
    Receiver third;
    input.Player().AddCallbacks(&first);
    input.Player().AddCallbacks(&second);
    // Detaches the receivers added before and leaves third as the only one, so first and second
    // stay empty through the tap.
    input.Player().SetCallbacks(&third);
    Tap();
    EXPECT_TRUE(first.touch.empty());
    EXPECT_TRUE(second.touch.empty());
    EXPECT_EQ(third.touch.size(), 3u);
    input.Player().RemoveCallbacks(&third);
    Tap();
    // Still the three phases of the first tap; the second tap came after the removal and added
    // none.
    EXPECT_EQ(third.touch.size(), 3u);
}

TEST_F(PlayerInputTest, CollectionForwardsToTheAsset) {
    std::size_t count = 0;
    // Iterating the wrapper runs over the actions of both maps: 5 in Player and 4 in Editor make
    // the 9 expected below.
    for (InputAction* action : input) {
        EXPECT_TRUE(input.Contains(*action));
        ++count;
    }
    EXPECT_EQ(count, 9u);
    EXPECT_EQ(input.FindAction("GiveExp"), &input.Editor().GiveExp());
    // With true as second argument an unknown name throws instead of being returned as a missing
    // action. The cast discards the result on purpose.
    EXPECT_THROW((void)input.FindAction("Jump", true), std::invalid_argument);

    input.SetBindingMask(engine::InputBinding::MaskByGroup("Keyboard"));
    ASSERT_TRUE(input.bindingMask().has_value());
    engine::InputAction* action = nullptr;
    engine::InputBinding escape;
    escape.path = "<Keyboard>/escape";
    // Only the path is filled in, so the search goes by path. The result is the zero-based place
    // of the escape row, the last of the 12 Player bindings, and the owning action comes back
    // through the second argument.
    EXPECT_EQ(input.FindBinding(escape, action), 11);
    EXPECT_EQ(action, &input.Player().Back());

    input.Enable();
    EXPECT_TRUE(input.Editor().enabled());
    input.Disable();
    EXPECT_FALSE(input.Player().enabled());
}

TEST_F(PlayerInputTest, DevicesForwardToTheAssetAndChooseTheBindingsThatCount) {
    using Devices = std::optional<std::vector<std::string>>;
    input.Enable();
    Frame();
    Pointer(PointerPhase::Pressed, {40, 60});
    Key("W", true);
    Frame();
    ASSERT_TRUE(input.Player().Touch().IsPressed());

    // The pointer is still down, but with the keyboard as the only device its press no longer
    // counts. W alone gives (0, 1).
    input.SetDevices(Devices{{"<Keyboard>"}});
    Frame();
    EXPECT_EQ(input.devices(), Devices{{"<Keyboard>"}});
    EXPECT_EQ(input.asset().Devices(), input.devices());
    EXPECT_FALSE(input.Player().Touch().IsPressed());
    EXPECT_EQ(input.Player().Move().ReadValue<Vec2>(), (Vec2{0, 1}));

    // No new event is pushed. Touch reads as pressed again at (40, 60) because the pointer is
    // still held, and Move drops to zero although W is still down.
    input.SetDevices(Devices{{"<Touchscreen>"}});
    Frame();
    EXPECT_TRUE(input.Player().Touch().IsPressed());
    EXPECT_EQ(input.Player().TouchPosition().ReadValue<Vec2>(), (Vec2{40, 60}));
    EXPECT_EQ(input.Player().Move().ReadValue<Vec2>(), (Vec2{0, 0}));

    // An empty optional lifts the restriction, which differs from a list that names devices.
    input.SetDevices(std::nullopt);
    EXPECT_FALSE(input.devices().has_value());
}

TEST_F(PlayerInputTest, DisposedWrapperIsNoLongerUpdated) {
    input.Enable();
    input.Dispose();
    Pointer(PointerPhase::Pressed, {5, 5});
    Frame();
    EXPECT_FALSE(input.Player().Touch().IsPressed());
    EXPECT_FALSE(input.Player().enabled());
    // The fixture's wrapper was the only one in this runtime, so the tracked count must fall to
    // zero.
    EXPECT_EQ(engine::InputSystem::Of(app.GetRuntime()).TrackedCount(), 0u);
}

TEST_F(PlayerInputTest, ProjectAndSceneInstancesBothSeeThePress) {
    // A second wrapper on the same runtime. Each keeps its own action state, and a press seen by
    // one is not used up for the other.
    PlayerInput scene(app.GetRuntime(), engine::Resources());
    input.Enable();
    scene.Enable();
    Frame();
    Pointer(PointerPhase::Pressed, {1, 2});
    Frame();
    EXPECT_TRUE(input.Player().Touch().WasPressedThisFrame());
    EXPECT_TRUE(scene.Player().Touch().WasPressedThisFrame());
}

TEST(PlayerInputAssetTest, MissingActionIsNamed) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder / "input");
    // Starts from the intact asset and changes a copy in memory, so the renamed action is the only
    // difference.
    nlohmann::json broken = engine::Resources().LoadJson(PlayerInput::kAssetName);
    for (auto& action : broken["maps"][0]["actions"]) {
        if (action["name"] == "Back") {
            action["name"] = "Escape";
        }
    }
    // The bindings are renamed along with the action. They still point to an action that exists,
    // and the failure comes from the wrapper's lookup of Back.
    for (auto& binding : broken["maps"][0]["bindings"]) {
        if (binding["action"] == "Back") {
            binding["action"] = "Escape";
        }
    }
    testing_support::WriteText(folder / "input/Player.inputactions.json", broken.dump());

    engine::HeadlessApp app;
    try {
        // The temporary folder serves as the resource root, so the wrapper loads the altered copy
        // written above.
        PlayerInput input(app.GetRuntime(), engine::Resources(folder.Path()));
        FAIL() << "built a wrapper without its Back action";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Cannot find action 'Back' in map 'Player'");
    }
}

TEST(PlayerInputAssetTest, DamagedFileNamesTheField) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder / "input");
    nlohmann::json broken = engine::Resources().LoadJson(PlayerInput::kAssetName);
    // Binding 5 is the W part of Move, normally "<Keyboard>/#(W)". Without the letter in
    // parentheses the path is malformed.
    broken["maps"][0]["bindings"][5]["path"] = "<Keyboard>/#";
    testing_support::WriteText(folder / "input/Player.inputactions.json", broken.dump());

    engine::HeadlessApp app;
    try {
        PlayerInput input(app.GetRuntime(), engine::Resources(folder.Path()));
        FAIL() << "built a wrapper from a damaged file";
    } catch (const engine::AssetError& error) {
        // The file is named relative to the resource root, and the field by a JSON pointer with
        // zero-based indexes.
        EXPECT_EQ(error.File(), "input/Player.inputactions.json");
        EXPECT_EQ(error.Pointer(), "/maps/0/bindings/5/path");
    }
}

}  // namespace Vesk::PlayerInputTests
