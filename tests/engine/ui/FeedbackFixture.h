#pragma once
// A UI scene stepped in frames of 0.1 s, with a feedback player on its own object and a counter
// of its completions.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Event.h"
#include "engine/ui/FeedbackPlayer.h"

namespace uitest {

class FeedbackFixture : public UiFixture {
protected:
    static constexpr double kFrame = 0.1;

    FeedbackFixture() {
        app.SetFrameDelta(kFrame);
        player.Completed().AddListener(engine::ListenerKey(this, 1), [this] { ++completions; });
    }

    // A linear timing on a clock.
    static engine::FeedbackTiming Timing(float delay, float duration,
                                         engine::Clock clock = engine::Clock::Scaled) {
        return {.delay = delay, .duration = duration, .clock = clock, .ease = engine::Ease::Linear};
    }

    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& playerObject = MakeNode(canvas, "Player");
    engine::FeedbackPlayer& player = playerObject.AddComponent<engine::FeedbackPlayer>();
    int completions = 0;
};

}  // namespace uitest
