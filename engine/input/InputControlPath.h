#pragma once
// A binding's control path, e.g. "<Pointer>/position", "<Touchscreen>/primaryTouch/press",
// "<Mouse>/delta", "<Keyboard>/escape" or "<Keyboard>/#(W)", resolved to what it reads from the
// frame's input. Mouse, touchscreen and pointer paths all read the primary pointer; keyboard
// paths read a key by the engine's key name ("Escape", "W").

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class InputControl { PointerPosition, PointerDelta, PointerPress, Key };

// "<Keyboard>", "<Mouse>", "<Pointer>" or "<Touchscreen>".
[[nodiscard]] bool IsKnownDevice(std::string_view devicePath);

struct InputControlPath {
    InputControl control = InputControl::Key;
    // The key's name for Key controls, as the presenter names keys.
    std::string key;

    // Null when the device or the control is not known.
    [[nodiscard]] static std::optional<InputControlPath> Parse(std::string_view path);

    // Position and delta read two axes; presses and keys read a button.
    [[nodiscard]] bool IsVector() const {
        return control == InputControl::PointerPosition || control == InputControl::PointerDelta;
    }
};

}  // namespace engine
