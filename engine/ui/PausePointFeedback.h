#pragma once
// A pause point on a FeedbackPlayer's timeline: when its delay has passed, the entries after it
// wait until the player's Resume (effects already running carry on). Its duration is unused.

#include <memory>

#include "engine/ui/Feedback.h"

namespace engine {

class PausePointFeedback final : public Feedback {
private:
    [[nodiscard]] std::unique_ptr<Feedback> Clone() const override;
    [[nodiscard]] bool HoldsTimeline() const override { return true; }
    // The player holds instead of starting it.
    void Start(const FeedbackContext& context) override { (void)context; }
};

}  // namespace engine
