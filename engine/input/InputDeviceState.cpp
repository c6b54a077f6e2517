/*
 * Folds raw events into the current state of keys and pointer, which Read then reports as a
 * control's value. BeginFrame must come before a frame's events, or the delta would carry over
 * from the last one.
 */
#include "engine/input/InputDeviceState.h"

#include <cctype>

namespace engine {

bool InputDeviceState::IsKeyDown(std::string_view key) const {
    return _keysDown.contains(Normalised(key));
}

Vec2 InputDeviceState::Read(const InputControlPath& path) const {
    switch (path.control) {
        case InputControl::PointerPosition:
            return _pointerPosition;
        case InputControl::PointerDelta:
            return _pointerDelta;
        case InputControl::PointerPress:
            return {_pointerDown ? 1.0f : 0.0f, 0.0f};
        case InputControl::Key:
            return {IsKeyDown(path.key) ? 1.0f : 0.0f, 0.0f};
    }
    return {};
}

void InputDeviceState::Apply(const PointerEvent& event) {
    if (event.pointerId != 0) {
        return;
    }
    switch (event.phase) {
        case PointerPhase::Pressed:
            _pointerDown = true;
            break;
        case PointerPhase::Moved:
            // Must run before the position is overwritten below. Moves from x 10 to 14 to 20 add 4
            // and then 6, giving 10 for the frame.
            _pointerDelta += event.position - _pointerPosition;
            break;
        case PointerPhase::Released:
            _pointerDown = false;
            break;
    }
    _pointerPosition = event.position;
}

void InputDeviceState::Apply(const KeyEvent& event) {
    if (event.phase == KeyPhase::Pressed) {
        // The set holds a key once, so repeated presses are undone by a single release.
        _keysDown.insert(Normalised(event.key));
    } else {
        _keysDown.erase(Normalised(event.key));
    }
}

// Storing, erasing and looking up all go through this, so "Escape" and "escape" are the same key.
std::string InputDeviceState::Normalised(std::string_view key) {
    std::string name(key);
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

}  // namespace engine
