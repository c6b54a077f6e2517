/*
 * Plays scripted pointer input from a queue with one entry per frame. The commands only append
 * entries; nothing reaches the runtime until its injection event calls OnInjection, which pushes
 * the oldest entry and drops it. Commands issued back to back therefore play out over successive
 * frames.
 */
#include "engine/input/PointerInjector.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

PointerInjector::PointerInjector(Runtime& runtime) : _runtime(runtime) {
    _runtime.InputInjection().AddListener(this, &PointerInjector::OnInjection);
}

PointerInjector::~PointerInjector() {
    _runtime.InputInjection().RemoveListener(this, &PointerInjector::OnInjection);
}

void PointerInjector::Tap(Vec2 at) {
    Queue({{PointerPhase::Pressed, at, 0}, {PointerPhase::Released, at, 0}});
}

void PointerInjector::Press(Vec2 at) {
    Queue({{PointerPhase::Pressed, at, 0}});
}

void PointerInjector::MoveTo(Vec2 at) {
    Queue({{PointerPhase::Moved, at, 0}});
}

void PointerInjector::Release(Vec2 at) {
    Queue({{PointerPhase::Released, at, 0}});
}

void PointerInjector::Drag(Vec2 from, Vec2 to, int moveFrames) {
    // Zero or negative counts still make one move, which also keeps the division below defined.
    // With 4 moves from x 0 to x 10 the pointer goes to 2.5, 5, 7.5 and 10, and the whole drag
    // takes six frames.
    const int moves = std::max(moveFrames, 1);
    Press(from);
    for (int frame = 1; frame <= moves; ++frame) {
        MoveTo(Vec2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(moves)));
    }
    Release(to);
}

void PointerInjector::OnInjection() {
    if (_frames.empty()) {
        return;
    }
    // The events are read through a reference into the front entry, so it is popped only after the
    // loop.
    for (const PointerEvent& event : _frames.front()) {
        _runtime.Input().Push(event);
    }
    _frames.pop_front();
}

void PointerInjector::Queue(std::vector<PointerEvent> frame) {
    _frames.push_back(std::move(frame));
}

}  // namespace engine
