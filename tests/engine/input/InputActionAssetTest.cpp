/*
 * Checks that an input action asset is read correctly from JSON, that its lookups find the right
 * entries, and that faulty documents are refused with a precise location. The tests start from the
 * shared document of TestAssetJson. The first two load it unchanged and query the result, while
 * the last changes one thing at a time and expects an AssetError that points to the field at
 * fault. Expected names, counts and indices therefore depend on that shared document and must
 * change along with it.
 */
#include "engine/input/InputActionAsset.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/TestAsset.h"

namespace {

using engine::InputActionAsset;
using nlohmann::json;

// The file name given here is the one an AssetError later reports through File().
InputActionAsset Load(const json& document) {
    return InputActionAsset::FromJson(engine::JsonReader(document, "input/Test.json"));
}

TEST(InputActionAssetTest, LoadsMapsActionsBindingsAndSchemesInOrder) {
    const json document = input_test::TestAssetJson();
    const InputActionAsset asset = Load(document);
    EXPECT_EQ(asset.Name(), "Test");
    ASSERT_EQ(asset.ActionMaps().size(), 1u);
    std::vector<std::string> actions;
    for (const engine::InputAction* action : asset.Actions()) {
        actions.push_back(action->Name());
    }
    EXPECT_EQ(actions,
              (std::vector<std::string>{"Tap", "Point", "Drag", "Move", "Jump", "Charge"}));
    // Eleven bindings means indices 0 to 10, which the lookups and broken cases below rely on.
    EXPECT_EQ(asset.Bindings().size(), 11u);
    // Schemes are found by position, counted from zero, and -1 means there is none with that name.
    EXPECT_EQ(asset.FindControlSchemeIndex("Keyboard"), 1);
    EXPECT_EQ(asset.FindControlSchemeIndex("Gamepad"), -1);
    EXPECT_EQ(asset.ControlSchemes()[0].devices[0].devicePath, "<Touchscreen>");

    const engine::InputAction& move = *asset.FindAction("Play/Move");
    EXPECT_EQ(move.Type(), engine::InputActionType::Value);
    EXPECT_TRUE(move.IsVectorValued());
    EXPECT_TRUE(move.InitialStateCheck());
    // Tap is the contrast to Move: the initial state check is not on for every action.
    EXPECT_FALSE(asset.FindAction("Tap")->InitialStateCheck());
    EXPECT_TRUE(asset.Contains(move));
    EXPECT_FALSE(asset.Enabled());
}

TEST(InputActionAssetTest, LookUpsByNameIdAndPath) {
    const json document = input_test::TestAssetJson();
    const InputActionAsset asset = Load(document);
    // An id and a name lead to the same object, so the pointers are equal.
    EXPECT_EQ(asset.FindAction("action-tap"), asset.FindAction("Tap"));
    EXPECT_EQ(asset.FindActionMap("map-play"), asset.FindActionMap("Play"));
    EXPECT_EQ(asset.FindAction("Play/Nope"), nullptr);
    // Tap exists, but the map part of the path must match as well.
    EXPECT_EQ(asset.FindAction("Other/Tap"), nullptr);
    // Passing true turns a missing entry from a null result into an exception. The message names
    // both the thing sought and the place searched: the asset for a map, the map for an action.
    try {
        (void)asset.FindActionMap("Player", true);
        FAIL() << "found a map that is not there";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Cannot find action map 'Player' in 'Test'");
    }
    try {
        (void)asset.FindActionMap("Play")->FindAction("Back", true);
        FAIL() << "found an action that is not there";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Cannot find action 'Back' in map 'Play'");
    }

    // FindBinding gives two results: the index as its return value and the owning action through
    // this reference.
    engine::InputAction* action = nullptr;
    engine::InputBinding mask;
    // Just the path is set, so the mask matches on that field alone.
    mask.path = "<Keyboard>/space";
    EXPECT_EQ(asset.FindBinding(mask, action), 9);
    EXPECT_EQ(action, asset.FindAction("Jump"));
    // Several bindings can carry the group, and the first match in order wins: index 4, which
    // belongs to Move.
    EXPECT_EQ(asset.FindBinding(engine::InputBinding::MaskByGroup("Keyboard"), action), 4);
    EXPECT_EQ(action, asset.FindAction("Move"));
    // No binding has this path. The action still points to Move from the last search, so the null
    // below shows that a miss clears it.
    mask.path = "<Gamepad>/start";
    EXPECT_EQ(asset.FindBinding(mask, action), -1);
    EXPECT_EQ(action, nullptr);
}

TEST(InputActionAssetTest, BrokenAssetsNameTheField) {
    // The pointer is the JSON location the error must report, which need not be the place that
    // breakIt changed.
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* pointer;
    };
    // Returns an edit that puts the value at a JSON pointer. The non-const lookup creates a member
    // that is missing, and a final "-" appends to an array, so one helper can replace, add and
    // append.
    const auto set = [](const char* pointer, json value) {
        return [pointer, value](json& document) { document[json::json_pointer(pointer)] = value; };
    };
    // Most cases report the field they changed, but some differ. Giving binding 2 the action Tap
    // is reported at its path, as the control no longer suits the action. The composite appended
    // after indices 0 to 10 is reported as binding 11, and a copied map is reported at the name of
    // the second one. An erased path is reported where it should have been.
    const std::vector<Case> cases{
        {"unknown action", set("/maps/0/bindings/0/action", "Fire"), "/maps/0/bindings/0/action"},
        {"unknown device", set("/maps/0/bindings/0/path", "<Gamepad>/buttonSouth"),
         "/maps/0/bindings/0/path"},
        {"unknown key", set("/maps/0/bindings/9/path", "<Keyboard>/notAKey"),
         "/maps/0/bindings/9/path"},
        {"unknown composite", set("/maps/0/bindings/3/path", "1DAxis"), "/maps/0/bindings/3/path"},
        {"unknown part", set("/maps/0/bindings/4/name", "forward"), "/maps/0/bindings/4/name"},
        {"vector part", set("/maps/0/bindings/4/path", "<Pointer>/delta"),
         "/maps/0/bindings/4/path"},
        {"stray part", set("/maps/0/bindings/0/isPartOfComposite", true),
         "/maps/0/bindings/0/isPartOfComposite"},
        {"composite without parts", set("/maps/0/bindings/-", json::parse(R"(
            {"path": "2DVector", "action": "Move", "isComposite": true})")),
         "/maps/0/bindings/11"},
        {"mixed kinds", set("/maps/0/bindings/2/action", "Tap"), "/maps/0/bindings/2/path"},
        {"unknown group", set("/maps/0/bindings/0/groups", "Touch;Gamepad"),
         "/maps/0/bindings/0/groups"},
        {"unknown type", set("/maps/0/actions/0/type", "Trigger"), "/maps/0/actions/0/type"},
        {"unknown control type", set("/maps/0/actions/0/expectedControlType", "Stick"),
         "/maps/0/actions/0/expectedControlType"},
        {"unknown interaction", set("/maps/0/actions/0/interactions", "SlowTap"),
         "/maps/0/actions/0/interactions"},
        {"two interactions", set("/maps/0/actions/0/interactions", "Press,Hold"),
         "/maps/0/actions/0/interactions"},
        {"bad behaviour", set("/maps/0/actions/0/interactions", "Press(behavior=3)"),
         "/maps/0/actions/0/interactions"},
        {"bad duration", set("/maps/0/actions/0/interactions", "Hold(duration=soon)"),
         "/maps/0/actions/0/interactions"},
        {"bad binding interaction", set("/maps/0/bindings/9/interactions", "Tap(behavior=1)"),
         "/maps/0/bindings/9/interactions"},
        {"twice the action", set("/maps/0/actions/1/name", "Tap"), "/maps/0/actions/1/name"},
        {"missing path", [](json& d) { d["maps"][0]["bindings"][1].erase("path"); },
         "/maps/0/bindings/1/path"},
        {"twice the map", [](json& d) { d["maps"].push_back(d["maps"][0]); }, "/maps/1/name"},
        {"unknown device in scheme", set("/controlSchemes/1/devices/0/devicePath", "<Gamepad>"),
         "/controlSchemes/1/devices/0/devicePath"},
        {"twice the scheme", set("/controlSchemes/1/name", "Touch"), "/controlSchemes/1/name"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh document, so one fault cannot hide or cause another.
        json document = input_test::TestAssetJson();
        c.breakIt(document);
        // An asset that loads without an exception counts as a failure, but the loop goes on to
        // the remaining cases. An exception of another type is not caught here and ends the test.
        try {
            (void)Load(document);
            ADD_FAILURE() << "accepted " << c.what;
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.File(), "input/Test.json");
            EXPECT_EQ(error.Pointer(), c.pointer) << c.what << ": " << error.what();
        }
    }
}

}  // namespace
