#pragma once
// A kinematic walker on the ground plane: it heads straight for its destination, stops within
// `stoppingDistance` and, with avoidance on, is pushed out of other agents' radii.

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class NavWorld;

// Every kind but None avoids the same way; the kinds are kept so callers can say what they mean.
enum class ObstacleAvoidanceType { None, LowQuality, MedQuality, GoodQuality, HighQuality };

// Moves in Update by scaled time, keeping its height. The destination is clamped to the surface;
// the agent turns to face the way it goes. Of two overlapping agents the one with the higher
// avoidancePriority number gives way most.
class NavAgent : public Component {
public:
    NavAgent() = default;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

public:
    // Queries.
    // Active, enabled and standing on the surface (anywhere, when the world has none).
    [[nodiscard]] bool IsOnNavMesh() const;
    [[nodiscard]] bool HasPath() const { return _hasPath; }
    [[nodiscard]] Vec3 Destination() const { return _destination; }
    // Ground-plane distance to the destination; 0 without a path.
    [[nodiscard]] float RemainingDistance() const;
    // The velocity it steers with (separation pushes are not part of it); zero when standing.
    [[nodiscard]] Vec3 Velocity() const { return _velocity; }

    // Commands.
    // False, changing nothing, when the agent is not on the navigation mesh.
    bool SetDestination(Vec3 target);
    void ResetPath();
    // Moves the agent at once (clamped to the surface) and drops its path.
    void Warp(Vec3 position);

    // Settings. Zero acceleration reaches full speed at once; zero angular speed (degrees per
    // second) turns at once.
    float speed = 3.5f;
    float acceleration = 0.0f;
    float angularSpeed = 0.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    bool isStopped = false;
    bool updateRotation = true;
    int avoidancePriority = 50;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQuality;

private:
    friend class NavWorld;

    [[nodiscard]] NavWorld& World() const;
    [[nodiscard]] bool AvoidsOthers() const;
    void Steer(float deltaTime);
    void Face(Vec3 direction, float deltaTime);

    Vec3 _destination{};
    bool _hasPath = false;
    Vec3 _velocity{};
    float _currentSpeed = 0.0f;
    // Given by the world when the agent registers.
    std::uint64_t _registration = 0;
    // The runtime's NavWorld, looked up once; the runtime outlives its components.
    mutable NavWorld* _world = nullptr;
    // Where the world's snapshot of this frame keeps this agent.
    long _snapshotFrame = -1;
    std::size_t _snapshotSlot = 0;
};

}  // namespace engine
