/*
 * Moves an agent in a straight line toward its destination and then nudges it out of overlaps with
 * others. Each Update on the surface first asks NavWorld for the separation push, then steers,
 * then adds the push to the steered position. Both moves are clamped to the surface. Arriving does
 * not drop the path, so an agent pushed away from its stopping point walks back to it.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/nav/NavWorld.h"

namespace engine {

namespace {

// A share of the overlap resolved per second, so separation is smooth and stops with time.
constexpr float kSeparationRate = 15.0f;
// Closer than this to the stopping point counts as arrived.
constexpr float kArrivalTolerance = 1e-4f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Drops the height, so distances and headings are measured on the ground plane only.
Vec3 Flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

void NavAgent::OnEnable() {
    // Registering puts the agent on the list the world takes its snapshots from; OnDisable must
    // undo it.
    World().Register(*this);
}

void NavAgent::Update() {
    if (!IsOnNavMesh()) {
        // Off the surface the agent stands still but keeps its path, and goes on once it is back.
        _velocity = {};
        _currentSpeed = 0.0f;
        return;
    }
    const Time& time = GetRuntime().GetTime();
    const float deltaTime = time.DeltaTime();
    // Taken before moving, so every agent of the frame is pushed from the same snapshot.
    const Vec3 push = obstacleAvoidanceType != ObstacleAvoidanceType::None
                          ? World().Separation(*this, time.FrameCount())
                          : Vec3{};
    Steer(deltaTime);

    // At 60 frames per second this takes 15 / 60, a quarter of the push; from 1/15 second up it
    // takes all of it, never more. A delta of zero moves nothing.
    Vec3 shift = push * std::min(1.0f, kSeparationRate * deltaTime);
    const float length = shift.Magnitude();
    // Caps the nudge at one radius per frame, so a push summed over many neighbours can't fling
    // the agent away.
    if (length > radius && length > 0.0f) {
        shift *= radius / length;
    }
    if (shift.SqrMagnitude() > 0.0f) {
        Transform& transform = GetTransform();
        transform.SetPosition(World().ClampToSurface(transform.Position() + shift));
    }
}

void NavAgent::OnDisable() {
    World().Unregister(*this);
    // The path is left alone, so an agent enabled again heads on to its old destination.
    _velocity = {};
    _currentSpeed = 0.0f;
}

bool NavAgent::IsOnNavMesh() const {
    return IsActiveAndEnabled() && World().IsOnSurface(GetTransform().Position());
}

float NavAgent::RemainingDistance() const {
    // Measured to the destination, not to the stopping point: with a stoppingDistance of 1, an
    // agent that has arrived still reports about 1.
    return _hasPath ? Flat(_destination - GetTransform().Position()).Magnitude() : 0.0f;
}

bool NavAgent::SetDestination(Vec3 target) {
    if (!IsOnNavMesh()) {
        return false;
    }
    _destination = World().ClampToSurface(target);
    _hasPath = true;
    return true;
}

void NavAgent::ResetPath() {
    _hasPath = false;
    _velocity = {};
    _currentSpeed = 0.0f;
}

// Unlike SetDestination this does not ask for the agent to be on the surface, so it can bring a
// stray one back.
void NavAgent::Warp(Vec3 position) {
    GetTransform().SetPosition(World().ClampToSurface(position));
    ResetPath();
}

NavWorld& NavAgent::World() const {
    if (_world == nullptr) {
        _world = &GetRuntime().Local<NavWorld>();
    }
    return *_world;
}

bool NavAgent::AvoidsOthers() const {
    // NavWorld takes only agents passing this into its snapshot; the rest are not pushed and push
    // no one.
    return obstacleAvoidanceType != ObstacleAvoidanceType::None && IsOnNavMesh();
}

void NavAgent::Steer(float deltaTime) {
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const Vec3 offset = Flat(_destination - position);
    const float distance = offset.Magnitude();
    // Ground left to the stopping point; it is negative when the agent is already inside
    // stoppingDistance.
    const float travel = distance - stoppingDistance;
    if (!_hasPath || isStopped || travel <= kArrivalTolerance) {
        _velocity = {};
        _currentSpeed = 0.0f;
        return;
    }
    const float topSpeed = std::max(speed, 0.0f);
    // Speed builds up over frames and is reset only on standing still, so a new destination given
    // on the way keeps it. There is no braking phase.
    _currentSpeed = acceleration > 0.0f
                        ? std::min(topSpeed, _currentSpeed + acceleration * deltaTime)
                        : topSpeed;
    const Vec3 direction = offset / distance;
    // Never steps past the stopping point: at speed 3.5 and a delta of 0.1 the step is 0.35, or
    // 0.2 if only 0.2 is left.
    const float step = std::min(_currentSpeed * deltaTime, travel);
    transform.SetPosition(World().ClampToSurface(position + direction * step));
    const bool arrived = travel - step <= kArrivalTolerance;
    // Reads zero in the very frame the agent arrives, not one frame later.
    _velocity = arrived ? Vec3{} : direction * _currentSpeed;
    Face(direction, deltaTime);
}

void NavAgent::Face(Vec3 direction, float deltaTime) {
    if (!updateRotation) {
        return;
    }
    Transform& transform = GetTransform();
    const float targetYaw = std::atan2(direction.x, direction.z) * kRadToDeg;
    float yaw = targetYaw;
    if (angularSpeed > 0.0f) {
        const Vec3 forward = transform.Forward();
        const float currentYaw = std::atan2(forward.x, forward.z) * kRadToDeg;
        // The shorter way round, in (-180, 180].
        float turn = std::remainder(targetYaw - currentYaw, 360.0f);
        const float maxTurn = angularSpeed * deltaTime;
        // Turns at most angularSpeed * deltaTime: from yaw 170 to -170 the turn is +20, and at 90
        // degrees per second a delta of 0.1 allows 9 of it.
        turn = std::clamp(turn, -maxTurn, maxTurn);
        yaw = currentYaw + turn;
    }
    // Built from yaw alone, so any pitch or roll the transform had is lost.
    transform.SetRotation(Quat::AngleAxis(yaw, Vec3::Up()));
}

}  // namespace engine
