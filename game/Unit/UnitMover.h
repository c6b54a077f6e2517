#pragma once
// Walks a unit on the navigation mesh through its agent. Moving units take avoidance priority
// 49 and standing ones 50, so walkers push standing units aside; a dead unit stops avoiding.
// Every call does nothing while the agent is off the mesh.

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavAgent.h"
#include "game/Unit/UnitProperties.h"

namespace Vesk {

class UnitMover {
public:
    static constexpr int kStandPriority = 50;
    static constexpr int kMovePriority = 49;

    // The properties belong to the same unit and outlive this mover.
    UnitMover(const UnitProperties& properties, engine::Ref<engine::NavAgent> agent);

    // At the properties' MoveSpeed, resuming a stopped agent.
    void Move(engine::Vec3 position);
    // Only a moving agent: it stops where it stands.
    void StopMove();
    void DisableCollision();

private:
    const UnitProperties& _properties;
    engine::Ref<engine::NavAgent> _agent;
};

}  // namespace Vesk
