#pragma once
// Pointer input made by code that plays the game the way a player would (tests, the autopilot):
// taps and drags of pointer 0 at top-left screen points, queued a frame's events at a time and
// pushed into the runtime's raw input at each frame's injection point, before anything reads
// input, so the frame's input actions and event system read them exactly as a presenter's. A tap is
// a press and a release in one frame; a drag is a press, one move per frame toward the end point,
// and a release there.

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/math/Vector.h"

namespace engine {

class Runtime;

class PointerInjector {
public:
    // Follows the runtime's frames until destroyed; the runtime must outlive it.
    explicit PointerInjector(Runtime& runtime);
    ~PointerInjector();
    PointerInjector(const PointerInjector&) = delete;
    PointerInjector& operator=(const PointerInjector&) = delete;

    // Queries.
    // Frames that still have queued input, this one's included.
    [[nodiscard]] std::size_t PendingFrames() const { return _frames.size(); }
    [[nodiscard]] bool IsIdle() const { return _frames.empty(); }

    // Commands: each adds its frames after those queued.
    void Tap(Vec2 at);
    void Press(Vec2 at);
    void MoveTo(Vec2 at);
    void Release(Vec2 at);
    void Drag(Vec2 from, Vec2 to, int moveFrames);

private:
    void OnInjection();
    void Queue(std::vector<PointerEvent> frame);

    Runtime& _runtime;
    std::deque<std::vector<PointerEvent>> _frames;
};

}  // namespace engine
