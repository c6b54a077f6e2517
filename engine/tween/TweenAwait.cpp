/*
 * Turns a tween's end into a finished task, at once if no end listener can be added.
 */
#include "engine/tween/TweenAwait.h"

#include "engine/async/TaskCompletionSource.h"

namespace engine {

Task<> AwaitTween(Tween tween) {
    TaskCompletionSource<> source;
    Task<> task = source.GetTask();
    if (!tween.AddEndListener([source]() mutable { source.TrySetResult(); })) {
        source.TrySetResult();
    }
    return task;
}

}  // namespace engine
