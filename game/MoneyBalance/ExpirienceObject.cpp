/*
 * Carries one orb from throw to payout as a chain in which each step starts the next: Init,
 * WaitForGrounded, MoveToTarget, Land. Orbs are pooled, so Init has to undo what the last flight
 * left behind: the halved scale, the kinematic body and the disabled gravity component.
 * _isAnimationPlaying is true from Init until Land, and RewardAnimator polls it to learn when its
 * orbs are done.
 */
#include "game/MoneyBalance/ExpirienceObject.h"

#include "engine/async/Delay.h"
#include "engine/async/FrameWait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/Pool/PoolManager.h"
#include "game/UI/Currency/CurrencyViewBase.h"
#include "game/Utils/RigidbodyGravity.h"

namespace Vesk {

namespace {

constexpr double kAirborneMs = 1000.0;
constexpr double kRestMs = 500.0;
constexpr float kPauseSeconds = 0.5f;
constexpr float kMinLength = 0.00001f;

// {3, 0, 4} becomes {0.6, 0, 0.8}; a vector too short to divide by gives zero, so that draw adds
// no push.
engine::Vec3 Normalised(engine::Vec3 v) {
    const float length = v.Magnitude();
    return length < kMinLength ? engine::Vec3::Zero() : v * (1.0f / length);
}

}  // namespace

void ExpirienceObject::Init(CurrencyViewBase* expView, float reward) {
    _expView = expView;
    // Land truncates to int, so a reward of 1.5 is kept as 2.5 and pays 2, and a reward of 0 still
    // pays 1.
    _reward = reward + 1.0f;
    Initialize();
    GetTransform().SetLocalScale(engine::Vec3::One() * _startScale);
    _isAnimationPlaying = true;
    _startPosition = GetTransform().Position();
    const engine::Vec3 direction = Normalised(RandomIn(_throw.dirFrom, _throw.dirTo));
    const engine::Vec3 spin = Normalised(RandomIn(engine::Vec3::Zero(), _throw.maxTorque));
    if (Utility::RigidbodyGravity* gravity = _gravity.Get()) {
        gravity->SetEnabled(true);
    }
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->useGravity = false;
        // A reused orb is still kinematic from its last rest; it is made dynamic and its old
        // velocity cleared before the new impulse is added.
        body->isKinematic = false;
        body->SetVelocity(engine::Vec3::Zero());
        body->AddForce(direction * _throw.force, engine::ForceMode::Impulse);
        body->AddTorque(spin * _throw.torque, engine::ForceMode::Impulse);
    }
    WaitForGrounded().WithCancellation(LifetimeToken()).Forget();
}

void ExpirienceObject::Initialize() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    // Read on the first use only: a later read would find the halved scale of a landed orb, and
    // the orb would shrink with each reuse. A scale of 1 lands at 0.5 and the next Init sets it
    // back to 1.
    if (_startScale == 0.0f) {
        _startScale = GetTransform().LocalScale().x;
    }
    _rigidbody = GetComponent<engine::Rigidbody>();
    _gravity = GetComponent<Utility::RigidbodyGravity>();
}

engine::Task<> ExpirienceObject::WaitForGrounded() {
    engine::Scheduler& tasks = GetRuntime().Tasks();
    co_await engine::DelayMs(tasks, kAirborneMs);
    const float ceiling = _startPosition.y * 2.0f;
    co_await engine::WaitWhile(tasks, [this, ceiling] {
        return GetTransform().Position().y > ceiling && _velocity.y > 0.1f;
    });
    co_await engine::DelayMs(tasks, kRestMs);
    if (Utility::RigidbodyGravity* gravity = _gravity.Get()) {
        gravity->SetEnabled(false);
    }
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->useGravity = false;
        body->isKinematic = true;
    }
    MoveToTarget();
}

void ExpirienceObject::MoveToTarget() {
    engine::Vec3 target = GetTransform().Position();
    const engine::Camera* camera = engine::Camera::Main(GetRuntime());
    const CurrencyViewBase* view = _expView.Get();
    const engine::RectTransform* icon = view != nullptr ? view->IconTransform() : nullptr;
    // Without a camera or an icon the target stays the orb's own position, so it jumps on the spot
    // and still lands.
    if (camera != nullptr && icon != nullptr) {
        const engine::Vec2 screen = icon->ScreenCenter();
        // Half the camera's distance from the z = 0 plane: a camera at z -10 gives a depth of 5.
        const float depth = camera->GetTransform().Position().z * -0.5f;
        target = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    }
    _sequence.Kill();
    _sequence = GetRuntime().Tweens().CreateSequence();
    _sequence.AppendInterval(kPauseSeconds)
        .Append(engine::Jump(GetTransform(), target, _throw.jumpPower, _throw.jumpCount, kMoveDur)
                    .SetEase(engine::Ease::Linear))
        .Join(engine::Scale(GetTransform(), _startScale * 0.5f, kMoveDur)
                  .SetEase(engine::Ease::Linear))
        .AppendCallback([self = engine::Ref<ExpirienceObject>(this)] {
            if (ExpirienceObject* live = self.Get()) {
                live->Land();
            }
        })
        .SetLink(GetGameObject());
}

void ExpirienceObject::Land() {
    const int amount = static_cast<int>(_reward);
    if (CurrencyViewBase* view = _expView.Get()) {
        view->OnExpObjectReached(amount);
    } else {
        engine::Log::Warning("A reward orb of {} landed with no counter to count it", amount);
    }
    // Cleared before the orb returns to the pool, which is the last step because the orb may then
    // be handed out again.
    _isAnimationPlaying = false;
    PoolManager::SetPool(*this);
}

engine::Vec3 ExpirienceObject::RandomIn(engine::Vec3 from, engine::Vec3 to) {
    engine::Random& random = GetRuntime().GetRandom();
    // Braces are evaluated left to right, so the draws are made in the order x, y, z.
    return {random.Range(from.x, to.x), random.Range(from.y, to.y), random.Range(from.z, to.z)};
}

}  // namespace Vesk
