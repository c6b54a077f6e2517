/*
 * Turns a control path's text into the input it reads. Parse splits the path into device and
 * control, then hands the control to KeyName for the keyboard or to PointerControl for the pointer
 * devices. A null from either helper becomes a null result, so callers learn of an unknown control
 * without an error being raised here.
 */
#include "engine/input/InputControlPath.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// Pairs the control's name in a path with the key name that the frame's input uses.
struct NamedKey {
    std::string_view control;
    std::string_view key;
};

// Keyboard control names that are not the key's own character.
constexpr std::array<NamedKey, 22> kNamedKeys{{
    {"escape", "Escape"},
    {"space", "Space"},
    {"enter", "Return"},
    {"tab", "Tab"},
    {"backspace", "Backspace"},
    {"delete", "Delete"},
    {"leftArrow", "Left"},
    {"rightArrow", "Right"},
    {"upArrow", "Up"},
    {"downArrow", "Down"},
    {"leftShift", "Left Shift"},
    {"rightShift", "Right Shift"},
    {"leftCtrl", "Left Ctrl"},
    {"rightCtrl", "Right Ctrl"},
    {"leftAlt", "Left Alt"},
    {"rightAlt", "Right Alt"},
    {"home", "Home"},
    {"end", "End"},
    {"pageUp", "PageUp"},
    {"pageDown", "PageDown"},
    {"insert", "Insert"},
    {"numpadEnter", "Keypad Enter"},
}};

std::optional<std::string> KeyName(std::string_view control) {
    // "#(X)": the key that types X, named by X itself.
    if (control.size() > 3 && control.starts_with("#(") && control.ends_with(")")) {
        // Drops the two leading characters and the closing bracket: "#(w)" leaves "w", raised to
        // "W". Longer names are kept as written.
        std::string key(control.substr(2, control.size() - 3));
        if (key.size() == 1) {
            key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        }
        return key;
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.control == control) {
            return std::string(named.key);
        }
    }
    // Letters and digits name themselves, with "a" giving "A". The cast to unsigned char is needed
    // because the character functions are undefined for negative values.
    if (control.size() == 1 && std::isalnum(static_cast<unsigned char>(control[0]))) {
        return std::string(1,
                           static_cast<char>(std::toupper(static_cast<unsigned char>(control[0]))));
    }
    // "digit7" is six characters long, with the digit at index 5, and gives "7".
    if (control.size() == 6 && control.starts_with("digit") &&
        std::isdigit(static_cast<unsigned char>(control[5]))) {
        return std::string(1, control[5]);
    }
    // Function keys: "f12" gives "F12". A lone "f" never gets here, as the single-character case
    // above has already taken it as the letter.
    if (control.size() >= 2 && control.size() <= 3 && control[0] == 'f') {
        const std::string_view number = control.substr(1);
        const bool digits = std::ranges::all_of(
            number, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (digits && number != "0") {
            std::string key(1, 'F');
            key.append(number);
            return key;
        }
    }
    return std::nullopt;
}

std::optional<InputControl> PointerControl(std::string_view device, std::string_view control) {
    // Only the touchscreen has this prefix; once it is removed, "primaryTouch/press" is handled
    // like the plain "press" of the other devices.
    if (device == "Touchscreen" && control.starts_with("primaryTouch/")) {
        control.remove_prefix(std::string_view("primaryTouch/").size());
    }
    if (control == "position") {
        return InputControl::PointerPosition;
    }
    if (control == "delta") {
        return InputControl::PointerDelta;
    }
    if (control == "press" || (device == "Mouse" && control == "leftButton")) {
        return InputControl::PointerPress;
    }
    return std::nullopt;
}

// These keep their angle brackets, while Parse compares bare names, so a new device has to be
// added in both places.
constexpr std::array<std::string_view, 4> kDevices{"<Keyboard>", "<Mouse>", "<Pointer>",
                                                   "<Touchscreen>"};

}  // namespace

bool IsKnownDevice(std::string_view devicePath) {
    return std::ranges::find(kDevices, devicePath) != kDevices.end();
}

std::optional<InputControlPath> InputControlPath::Parse(std::string_view path) {
    if (!path.starts_with('<')) {
        return std::nullopt;
    }
    // In "<Keyboard>/escape" the match is at 9, so the device is the 8 characters from index 1 and
    // the control starts at 11.
    const std::size_t close = path.find(">/");
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view device = path.substr(1, close - 1);
    const std::string_view control = path.substr(close + 2);
    if (device == "Keyboard") {
        if (std::optional<std::string> key = KeyName(control)) {
            return InputControlPath{InputControl::Key, std::move(*key)};
        }
        return std::nullopt;
    }
    if (device == "Pointer" || device == "Mouse" || device == "Touchscreen") {
        if (const std::optional<InputControl> pointer = PointerControl(device, control)) {
            return InputControlPath{*pointer, {}};
        }
    }
    return std::nullopt;
}

}  // namespace engine
