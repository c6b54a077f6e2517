#pragma once
// Calls a function when its entry starts (to start a sound, a banner or a game step in time with
// the other effects). Its duration is unused. The function is copied with the player, so it
// should capture by value or by Ref.

#include <functional>
#include <memory>
#include <utility>

#include "engine/ui/Feedback.h"

namespace engine {

class CallbackFeedback final : public Feedback {
public:
    explicit CallbackFeedback(std::function<void()> callback) : _callback(std::move(callback)) {}

    // Commands.
    CallbackFeedback& SetCallback(std::function<void()> callback);

private:
    [[nodiscard]] std::unique_ptr<Feedback> Clone() const override;
    void Start(const FeedbackContext& context) override;

    std::function<void()> _callback;
};

}  // namespace engine
