/*
 * Turns SDL events into changes of the runtime's state. Drain empties the queue and passes each
 * event to Handle, which deals with quit and background events itself, sends window events on to
 * HandleWindow and leaves the rest to the input translator. Both handlers share one quit flag that
 * is set but never cleared, so after the first quit Drain returns false on every later call.
 */
#include "engine/present/SdlEventPump.h"

#include <SDL.h>

#include "engine/core/Runtime.h"

namespace engine {

void SdlEventPump::Handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            _quitRequested = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            runtime.Lifecycle().SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            runtime.Lifecycle().SetPaused(false);
            return;
        case SDL_WINDOWEVENT:
            HandleWindow(event, runtime);
            return;
        default: {
            // Read afresh for each event, so input queued behind a resize is translated with the
            // new size.
            const Screen& screen = runtime.GetScreen();
            const Vec2 size{static_cast<float>(screen.Width()),
                            static_cast<float>(screen.Height())};
            _translator.Translate(event, size, runtime.Input());
            return;
        }
    }
}

void SdlEventPump::HandleWindow(const SDL_Event& event, Runtime& runtime) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            _quitRequested = true;
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            runtime.GetScreen().SetSize(event.window.data1, event.window.data2);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            runtime.Lifecycle().SetFocused(true);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            runtime.Lifecycle().SetFocused(false);
            return;
        // A minimised window is a paused application, as one sent to the background is.
        case SDL_WINDOWEVENT_MINIMIZED:
            runtime.Lifecycle().SetPaused(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
            runtime.Lifecycle().SetPaused(false);
            return;
        default:
            return;
    }
}

bool SdlEventPump::Drain(Runtime& runtime) {
    SDL_Event event;
    // A quit does not end the loop: the events queued behind it are still handled before the
    // result is given.
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, runtime);
    }
    return !_quitRequested;
}

}  // namespace engine
