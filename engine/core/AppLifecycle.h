#pragma once
// Whether the application has the player: its focus (the window takes input) and its pause (it
// was minimised or sent to the background). The presenter reports what the system says; each
// event is raised once per change, with the new state, before the next frame runs.

#include "engine/core/Event.h"

namespace engine {

class AppLifecycle {
public:
    // Queries.
    [[nodiscard]] bool IsFocused() const { return _focused; }
    [[nodiscard]] bool IsPaused() const { return _paused; }
    // Raised with true when focus is gained, false when it is lost.
    [[nodiscard]] Event<bool>& FocusChanged() { return _focusChanged; }
    // Raised with true when the application pauses, false when it resumes.
    [[nodiscard]] Event<bool>& PauseChanged() { return _pauseChanged; }

    // Commands; a state that does not change raises nothing.
    void SetFocused(bool focused);
    void SetPaused(bool paused);

private:
    bool _focused = true;
    bool _paused = false;
    Event<bool> _focusChanged;
    Event<bool> _pauseChanged;
};

}  // namespace engine
