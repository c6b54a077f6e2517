/*
 * Builds the frame-based awaitables; nothing reaches the scheduler until one is awaited.
 */
#include "engine/async/FrameWait.h"

#include <stdexcept>

namespace engine {

namespace {

void RequirePredicate(const std::function<bool()>& predicate, const char* wait) {
    // FrameWaitAwaitable treats an empty condition as already due, so without this check WaitUntil
    // would end at its first check instead of reporting the mistake.
    if (!predicate) {
        throw std::invalid_argument(std::string(wait) + " needs a predicate");
    }
}

}  // namespace

FrameWaitAwaitable NextFrame(Scheduler& scheduler, CancellationToken token) {
    return {scheduler, {}, std::move(token)};
}

FrameWaitAwaitable WaitUntil(Scheduler& scheduler, std::function<bool()> predicate,
                             CancellationToken token) {
    RequirePredicate(predicate, "WaitUntil");
    return {scheduler, std::move(predicate), std::move(token)};
}

FrameWaitAwaitable WaitWhile(Scheduler& scheduler, std::function<bool()> predicate,
                             CancellationToken token) {
    RequirePredicate(predicate, "WaitWhile");
    // Negated because the stored condition says when to stop: while the predicate returns true
    // this gives false, and the wait goes on.
    return {scheduler, [predicate = std::move(predicate)] { return !predicate(); },
            std::move(token)};
}

}  // namespace engine
