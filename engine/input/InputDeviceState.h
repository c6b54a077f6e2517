#pragma once
// What the devices hold between events: keys down, the primary pointer's position, whether it is
// down and how far it moved this frame. Fed event by event from the frame's raw input; key names
// compare without regard to ASCII case.

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputEvents.h"
#include "engine/math/Vector.h"

namespace engine {

class InputDeviceState {
public:
    [[nodiscard]] bool IsKeyDown(std::string_view key) const;
    [[nodiscard]] Vec2 PointerPosition() const { return _pointerPosition; }
    // Movement of the primary pointer since the frame began, in pixels.
    [[nodiscard]] Vec2 PointerDelta() const { return _pointerDelta; }
    [[nodiscard]] bool IsPointerDown() const { return _pointerDown; }
    // The control's value: two axes for position and delta, (1, 0) or (0, 0) for buttons.
    [[nodiscard]] Vec2 Read(const InputControlPath& path) const;

    // Starts a frame: the pointer has not moved in it yet.
    void BeginFrame() { _pointerDelta = {}; }
    // Only the primary pointer (id 0) counts; a move adds to the delta, a press or release only
    // places the pointer.
    void Apply(const PointerEvent& event);
    void Apply(const KeyEvent& event);

private:
    [[nodiscard]] static std::string Normalised(std::string_view key);

    std::unordered_set<std::string> _keysDown;
    Vec2 _pointerPosition{};
    Vec2 _pointerDelta{};
    bool _pointerDown = false;
};

}  // namespace engine
