/*
 * Holds a callable and runs it synchronously on start; an empty one is skipped, because calling an
 * empty std::function throws.
 */
#include "engine/ui/CallbackFeedback.h"

#include <utility>

namespace engine {

CallbackFeedback& CallbackFeedback::SetCallback(std::function<void()> callback) {
    _callback = std::move(callback);
    return *this;
}

std::unique_ptr<Feedback> CallbackFeedback::Clone() const {
    return std::make_unique<CallbackFeedback>(*this);
}

void CallbackFeedback::Start(const FeedbackContext& context) {
    (void)context;
    if (_callback) {
        _callback();
    }
}

}  // namespace engine
