#pragma once
// Turns SDL mouse, touch and keyboard events into a frame's raw input. The mouse is pointer 0;
// a finger takes the lowest free pointer id, so the first finger down is the primary pointer.
// Mouse events that SDL makes up from touches are dropped, so a touch counts once. Keys are
// named as SDL names them ("Escape", "Space", "A").

#include <cstdint>
#include <unordered_map>

#include "engine/input/InputEvents.h"
#include "engine/math/Vector.h"

union SDL_Event;

namespace engine {

class SdlInputTranslator {
public:
    // Touch positions arrive as fractions of the window; windowSize turns them into pixels.
    // True when the event was input and has been pushed.
    bool Translate(const SDL_Event& event, Vec2 windowSize, InputEvents& input);

private:
    [[nodiscard]] int PointerOfFinger(std::int64_t finger, bool claim);

    std::unordered_map<std::int64_t, int> _fingers;
};

}  // namespace engine
