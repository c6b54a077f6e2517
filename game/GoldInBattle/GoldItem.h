#pragma once
// The pooled coin a killed unit drops: three shrinking hops in a random direction, a shrink to
// nothing, then the landing action and back to the pool (1.4 s of scaled time in all).

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace Vesk {

class GoldItem final : public engine::Component {
public:
    static constexpr float kFirstJumpSeconds = 0.5f;
    static constexpr float kSecondJumpSeconds = 0.35f;
    static constexpr float kThirdJumpSeconds = 0.25f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr float kFlightSeconds =
        kFirstJumpSeconds + kSecondJumpSeconds + kThirdJumpSeconds + kShrinkSeconds;

    GoldItem() = default;
    // Pool clones carry no running animation or action.
    GoldItem(const GoldItem& other) : Component(other) {}

    // Starts the flight from where the coin stands; action (may be empty) runs on landing.
    void Init(std::function<void()> action);

protected:
    void OnDestroy() override;

private:
    void Land();

    engine::Sequence _sequence;
    std::function<void()> _action;
};

}  // namespace Vesk
