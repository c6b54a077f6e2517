/*
 * Checks how binding paths are parsed into a control and, for keyboard paths, a key name. One
 * table lists paths that must resolve and what they resolve to; the other test lists near misses
 * that must yield no result.
 */
#include "engine/input/InputControlPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::InputControl;
using engine::InputControlPath;

// Mouse, touchscreen and generic pointer paths lead to the same three pointer controls, so a
// binding need not care which device moves the pointer. Keyboard names are turned into the
// runtime's key names: "enter" becomes "Return", "digit7" becomes "7". In the #(...) form a single
// letter is raised to upper case, and a multi-byte character passes through unchanged.
TEST(InputControlPathTest, PathsResolveToTheirControl) {
    struct Case {
        const char* path;
        InputControl control;
        const char* key;
    };
    const std::vector<Case> cases{
        {"<Pointer>/position", InputControl::PointerPosition, ""},
        {"<Mouse>/position", InputControl::PointerPosition, ""},
        {"<Touchscreen>/primaryTouch/position", InputControl::PointerPosition, ""},
        {"<Touchscreen>/position", InputControl::PointerPosition, ""},
        {"<Mouse>/delta", InputControl::PointerDelta, ""},
        {"<Touchscreen>/primaryTouch/delta", InputControl::PointerDelta, ""},
        {"<Pointer>/press", InputControl::PointerPress, ""},
        {"<Mouse>/press", InputControl::PointerPress, ""},
        {"<Mouse>/leftButton", InputControl::PointerPress, ""},
        {"<Touchscreen>/primaryTouch/press", InputControl::PointerPress, ""},
        {"<Keyboard>/escape", InputControl::Key, "Escape"},
        {"<Keyboard>/space", InputControl::Key, "Space"},
        {"<Keyboard>/enter", InputControl::Key, "Return"},
        {"<Keyboard>/leftArrow", InputControl::Key, "Left"},
        {"<Keyboard>/w", InputControl::Key, "W"},
        {"<Keyboard>/digit7", InputControl::Key, "7"},
        {"<Keyboard>/f12", InputControl::Key, "F12"},
        {"<Keyboard>/#(W)", InputControl::Key, "W"},
        {"<Keyboard>/#(d)", InputControl::Key, "D"},
        {"<Keyboard>/#(\xD0\x95)", InputControl::Key, "\xD0\x95"},
    };
    for (const Case& c : cases) {
        const std::optional<InputControlPath> parsed = InputControlPath::Parse(c.path);
        // Stops the test on a failed parse, since the lines below dereference the optional.
        ASSERT_TRUE(parsed.has_value()) << c.path;
        EXPECT_EQ(parsed->control, c.control) << c.path;
        EXPECT_EQ(parsed->key, c.key) << c.path;
    }
}

// Known names are valid only under the right device: leftButton belongs to the mouse and not to
// the generic pointer, and primaryTouch to the touchscreen. A device without a control, an empty
// #() and a function key numbered 0 are refused as well.
TEST(InputControlPathTest, UnknownPathsAreRejected) {
    for (const char* path :
         {"", "Keyboard/w", "<Keyboard>", "<Keyboard>/", "<Keyboard>/wasd", "<Keyboard>/#()",
          "<Keyboard>/f0", "<Gamepad>/leftStick", "<Mouse>/rightButton", "<Pointer>/leftButton",
          "<Touchscreen>/primaryTouch/tap", "<Mouse>/primaryTouch/position"}) {
        EXPECT_FALSE(InputControlPath::Parse(path).has_value()) << path;
    }
}

}  // namespace
