#pragma once
// A body moved by forces and gravity, stepped in FixedUpdate by the fixed step, that lands on the
// world's ground plane, bounces, slides to a stop and sleeps. Bodies do not collide.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

struct PhysicsWorld;

enum class ForceMode {
    Force,           // newtons (or newton-metres), over the next step; mass matters
    Acceleration,    // metres per second², over the next step; mass does not matter
    Impulse,         // newton-seconds, at once; mass matters
    VelocityChange,  // metres per second, at once; mass does not matter
};

// For ground contact the body is a sphere of `radius` around its position. A kinematic body
// ignores forces and gravity and moves only with its transform.
class Rigidbody : public Component {
public:
    // Consecutive steps at rest on the ground after which a body sleeps.
    static constexpr int kRestStepsToSleep = 10;

    Rigidbody() = default;

protected:
    void FixedUpdate() override;

public:
    // Queries.
    [[nodiscard]] Vec3 Velocity() const { return _velocity; }
    // Radians per second about the axis it points along.
    [[nodiscard]] Vec3 AngularVelocity() const { return _angularVelocity; }
    // Touching the ground after the last step.
    [[nodiscard]] bool IsGrounded() const { return _grounded; }
    // At rest on the ground; a push strong enough to move it wakes it.
    [[nodiscard]] bool IsSleeping() const { return _sleeping; }

    // Commands. Forces on a kinematic body are ignored. Force and Acceleration count in the
    // body's next step, so one added in FixedUpdate by a component that steps after the body
    // takes effect a step later.
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // Settings.
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;
    float radius = 0.5f;
    bool useGravity = true;
    bool isKinematic = false;

private:
    [[nodiscard]] float Mass() const;
    // A solid sphere's moment of inertia.
    [[nodiscard]] float Inertia() const;
    void Integrate(const PhysicsWorld& world, float step);
    // Pushes the body out of the ground and applies bounce and friction.
    void TouchGround(const PhysicsWorld& world);
    void UpdateSleep(const PhysicsWorld& world);
    void Wake();

    Vec3 _velocity{};
    Vec3 _angularVelocity{};
    // Force-mode inputs gathered for the next step, as accelerations.
    Vec3 _pendingAcceleration{};
    Vec3 _pendingAngularAcceleration{};
    bool _grounded = false;
    bool _sleeping = false;
    int _restSteps = 0;
};

}  // namespace engine
