#pragma once
// A reward orb: thrown from the chest by a random impulse and spin, it falls under its own
// gravity component; a second after the throw, once it is back below twice its start height, it
// rests 0.5 s, freezes, pauses 0.5 s and jumps in 0.5 s to its counter's icon (as the main camera
// sees it), shrinking to half, where it adds its reward (truncated) and goes back to its pool.
// An orb without a counter lands with a log line. Game time.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Rigidbody;
}
namespace Vesk::Utility {
class RigidbodyGravity;
}

namespace Vesk {

class CurrencyViewBase;

class ExpirienceObject final : public engine::Component {
public:
    static constexpr float kMoveDur = 0.5f;

    struct Throw {
        float force = 30.0f;
        float torque = 5.0f;
        float jumpPower = 5.0f;
        int jumpCount = 1;
        // Per-axis range of the throw direction, and upper bound of the spin direction.
        engine::Vec3 dirFrom{-0.4f, 0.8f, -0.2f};
        engine::Vec3 dirTo{0.4f, 1.0f, 0.2f};
        engine::Vec3 maxTorque{1.0f, 1.0f, 1.0f};
    };

    ExpirienceObject() = default;
    ExpirienceObject(const ExpirienceObject&) = default;

    // Template data.
    void SetThrow(Throw settings) { _throw = settings; }

    // Queries.
    [[nodiscard]] bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    [[nodiscard]] float Reward() const { return _reward; }

    // Throws the orb toward expView (may be null) carrying reward + 1.
    void Init(CurrencyViewBase* expView, float reward);

private:
    // Takes the start scale, the body and the gravity component, once.
    void Initialize();
    engine::Task<> WaitForGrounded();
    void MoveToTarget();
    void Land();
    [[nodiscard]] engine::Vec3 RandomIn(engine::Vec3 from, engine::Vec3 to);

    Throw _throw;
    engine::Vec3 _velocity{0.0f, 1.0f, 0.0f};
    engine::Ref<Utility::RigidbodyGravity> _gravity;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Sequence _sequence;
    engine::Vec3 _startPosition{};
    float _startScale = 0.0f;
    bool _initialized = false;
    engine::Ref<CurrencyViewBase> _expView;
    bool _isAnimationPlaying = false;
    float _reward = 0.0f;
};

}  // namespace Vesk
