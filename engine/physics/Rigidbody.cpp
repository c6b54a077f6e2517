/*
 * Carries a body through one fixed step: pushes gathered since the last step become velocity,
 * velocity moves the transform, the ground plane corrects both, and the result decides whether the
 * body counts as asleep. The order matters, because the ground response reads the position and
 * velocity that integration has just written, and the sleep test reads what the ground left.
 * Continuous pushes wait in the pending accelerations until that step, while impulses change the
 * velocities at once. Sleep is only a reported state: a sleeping body is still integrated.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr float kMinMass = 1e-4f;
constexpr float kMinRadius = 0.01f;
// A body this close above the ground still touches it.
constexpr float kContactTolerance = 1e-3f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Shortens the vector by up to the amount, never past zero.
Vec3 Shorten(Vec3 v, float amount) {
    // With a non-negative amount, a zero vector takes the zero branch, so the division never sees
    // a zero length.
    const float length = v.Magnitude();
    return length > amount ? v * ((length - amount) / length) : Vec3{};
}

}  // namespace

void Rigidbody::FixedUpdate() {
    if (!isKinematic) {
        const PhysicsWorld& world = GetRuntime().Local<PhysicsWorld>();
        Integrate(world, GetRuntime().GetTime().DeltaTime());
        TouchGround(world);
        UpdateSleep(world);
    }
    // Cleared for a kinematic body too, so nothing gathered earlier is released when it becomes
    // dynamic again.
    _pendingAcceleration = {};
    _pendingAngularAcceleration = {};
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    _velocity = velocity;
    Wake();
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
    _angularVelocity = angularVelocity;
    Wake();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // A zero push returns before the switch, so a zero impulse does not restart the count towards
    // sleep.
    if (isKinematic || force == Vec3{}) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            _pendingAcceleration += force / Mass();
            break;
        case ForceMode::Acceleration:
            _pendingAcceleration += force;
            break;
        case ForceMode::Impulse:
            _velocity += force / Mass();
            Wake();
            break;
        case ForceMode::VelocityChange:
            _velocity += force;
            Wake();
            break;
    }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic || torque == Vec3{}) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            _pendingAngularAcceleration += torque / Inertia();
            break;
        case ForceMode::Acceleration:
            _pendingAngularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            _angularVelocity += torque / Inertia();
            Wake();
            break;
        case ForceMode::VelocityChange:
            _angularVelocity += torque;
            Wake();
            break;
    }
}

float Rigidbody::Mass() const {
    return std::max(mass, kMinMass);
}

float Rigidbody::Inertia() const {
    const float r = std::max(radius, kMinRadius);
    return 0.4f * Mass() * r * r;
}

void Rigidbody::Integrate(const PhysicsWorld& world, float step) {
    Vec3 acceleration = _pendingAcceleration;
    if (useGravity) {
        acceleration += world.gravity;
    }
    _velocity += acceleration * step;
    // Without the lower clamp, a drag times step above 1 would reverse the motion instead of
    // stopping it.
    _velocity *= std::clamp(1.0f - drag * step, 0.0f, 1.0f);

    _angularVelocity += _pendingAngularAcceleration * step;
    _angularVelocity *= std::clamp(1.0f - angularDrag * step, 0.0f, 1.0f);
    const float spin = _angularVelocity.Magnitude();
    // Scales the whole vector so the axis is kept: a spin of 14 with a limit of 7 is halved.
    if (spin > maxAngularVelocity) {
        _angularVelocity *= std::max(maxAngularVelocity, 0.0f) / spin;
    }

    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + _velocity * step);
    const float angle = _angularVelocity.Magnitude() * step;
    if (angle > 0.0f) {
        transform.SetRotation(Quat::AngleAxis(angle * kRadToDeg, _angularVelocity) *
                              transform.Rotation());
    }
}

void Rigidbody::TouchGround(const PhysicsWorld& world) {
    Transform& transform = GetTransform();
    Vec3 position = transform.Position();
    const float restHeight = world.groundHeight + std::max(radius, 0.0f);
    _grounded = position.y <= restHeight + kContactTolerance;
    if (!_grounded) {
        return;
    }
    if (position.y < restHeight) {
        position.y = restHeight;
        transform.SetPosition(position);
    }
    const float into = -_velocity.y;
    if (into <= 0.0f) {
        return;
    }
    // With the default settings a landing at 5 m/s bounces at 2 and loses up to 0.6 * (5 + 2) =
    // 4.2 m/s of sliding. The 0.2 m/s or so that gravity adds in a 0.02 s step stays under the
    // threshold, so a resting body does not hop.
    const float bounce = into > world.bounceThreshold ? into * world.restitution : 0.0f;
    _velocity.y = bounce;
    // Friction takes speed in proportion to how hard the ground pushed back; spin slows as if
    // the sphere's rim rubbed the ground.
    const float frictionChange = world.friction * (into + bounce);
    const Vec3 sliding = Shorten({_velocity.x, 0.0f, _velocity.z}, frictionChange);
    _velocity.x = sliding.x;
    _velocity.z = sliding.z;
    _angularVelocity = Shorten(_angularVelocity, frictionChange / std::max(radius, kMinRadius));
}

void Rigidbody::UpdateSleep(const PhysicsWorld& world) {
    const bool resting = _grounded && _velocity.Magnitude() < world.sleepSpeed &&
                         _angularVelocity.Magnitude() < world.sleepAngularSpeed;
    if (!resting) {
        Wake();
        return;
    }
    _restSteps = std::min(_restSteps + 1, kRestStepsToSleep);
    // The count stops at the limit, so this holds on each further resting step and wipes the
    // leftover speed again.
    if (_restSteps == kRestStepsToSleep) {
        _sleeping = true;
        _velocity = {};
        _angularVelocity = {};
    }
}

void Rigidbody::Wake() {
    _sleeping = false;
    _restSteps = 0;
}

}  // namespace engine
