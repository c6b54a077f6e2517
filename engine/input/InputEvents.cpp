/*
 * Queues pointer and key events in separate lists, each in push order, and tracks pointer 0 as
 * they arrive; the order between the two kinds is not kept.
 */
#include "engine/input/InputEvents.h"

namespace engine {

void InputEvents::Push(const PointerEvent& event) {
    _pointers.push_back(event);
    if (event.pointerId == 0) {
        _pointerPosition = event.position;
        if (event.phase == PointerPhase::Pressed) {
            _pointerDown = true;
        } else if (event.phase == PointerPhase::Released) {
            _pointerDown = false;
        }
    }
}

void InputEvents::Push(KeyEvent event) {
    _keys.push_back(std::move(event));
}

void InputEvents::EndFrame() {
    _pointers.clear();
    _keys.clear();
}

}  // namespace engine
