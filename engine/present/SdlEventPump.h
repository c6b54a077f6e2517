#pragma once
// Reads SDL's event queue for a window before each frame: a quit request, a new window size (into
// the runtime's screen), focus and pause (into the runtime's lifecycle) and input, which
// SdlInputTranslator turns into the frame's raw pointer and key events. Works on any SDL_Event,
// queued or made by hand.

#include "engine/input/SdlInputTranslator.h"

union SDL_Event;

namespace engine {

class Runtime;

class SdlEventPump {
public:
    SdlEventPump() = default;

    // Whether a quit was asked for (closing the window, the system's quit).
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }

    // Handles one event.
    void Handle(const SDL_Event& event, Runtime& runtime);
    // Handles every queued event; false once a quit was asked for.
    bool Drain(Runtime& runtime);

private:
    void HandleWindow(const SDL_Event& event, Runtime& runtime);

    SdlInputTranslator _translator;
    bool _quitRequested = false;
};

}  // namespace engine
