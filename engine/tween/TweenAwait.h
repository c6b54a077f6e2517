#pragma once
// Awaiting a tween from a routine: the task finishes when the tween ends, completed or killed, at
// once for a tween that has already ended. Cancelling the task ends the wait, not the tween; a
// tween that goes away with its manager cancels the task, so no routine waits forever.

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

namespace engine {

[[nodiscard]] Task<> AwaitTween(Tween tween);

}  // namespace engine
