/*
 * Stores a changed focus or pause state before raising its event, so listeners that query back see
 * the new value.
 */
#include "engine/core/AppLifecycle.h"

namespace engine {

void AppLifecycle::SetFocused(bool focused) {
    if (_focused != focused) {
        _focused = focused;
        _focusChanged.Invoke(focused);
    }
}

void AppLifecycle::SetPaused(bool paused) {
    if (_paused != paused) {
        _paused = paused;
        _pauseChanged.Invoke(paused);
    }
}

}  // namespace engine
