#pragma once
// One frame's raw input, pushed by the presenter (or a test) before the frame runs and cleared at
// the end of it. Pointer positions are screen pixels, origin at the top-left; the mouse and touches
// are both pointers. Keys are named ("Escape", "Space", "A", "Left", "Return").

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class PointerPhase { Pressed, Moved, Released };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Pressed;
    Vec2 position{};
    int pointerId = 0;
};

enum class KeyPhase { Pressed, Released };

struct KeyEvent {
    KeyPhase phase = KeyPhase::Pressed;
    std::string key;
};

class InputEvents {
public:
    void Push(const PointerEvent& event);
    void Push(KeyEvent event);

    [[nodiscard]] const std::vector<PointerEvent>& Pointers() const { return _pointers; }
    [[nodiscard]] const std::vector<KeyEvent>& Keys() const { return _keys; }
    // The primary pointer's last known position and whether it is down (kept across frames).
    [[nodiscard]] Vec2 PointerPosition() const { return _pointerPosition; }
    [[nodiscard]] bool IsPointerDown() const { return _pointerDown; }

    // Ends the frame: drops this frame's events, keeps the pointer state.
    void EndFrame();

private:
    std::vector<PointerEvent> _pointers;
    std::vector<KeyEvent> _keys;
    Vec2 _pointerPosition{};
    bool _pointerDown = false;
};

}  // namespace engine
