/*
 * Steers the unit by giving orders to its navigation agent. Move and StopMove switch the avoidance
 * priority together with the stopped flag, and Move turns on again the avoidance that
 * DisableCollision turned off.
 */
#include "game/Unit/UnitMover.h"

#include "engine/core/Transform.h"

#include <utility>

namespace Vesk {

UnitMover::UnitMover(const UnitProperties& properties, engine::Ref<engine::NavAgent> agent)
    : _properties(properties), _agent(std::move(agent)) {}

void UnitMover::Move(engine::Vec3 position) {
    engine::NavAgent* agent = _agent.Get();
    if (agent == nullptr || !agent->IsOnNavMesh()) {
        return;
    }
    // Read at each order, so a changed MoveSpeed reaches the agent with the next Move, not during
    // the current walk.
    agent->speed = _properties.MoveSpeed();
    agent->isStopped = false;
    agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::HighQuality;
    agent->avoidancePriority = kMovePriority;
    agent->SetDestination(position);
}

void UnitMover::StopMove() {
    engine::NavAgent* agent = _agent.Get();
    if (agent == nullptr || !agent->IsOnNavMesh() || agent->isStopped) {
        return;
    }
    agent->isStopped = true;
    agent->avoidancePriority = kStandPriority;
    agent->SetDestination(agent->GetTransform().Position());
}

void UnitMover::DisableCollision() {
    if (engine::NavAgent* agent = _agent.Get()) {
        agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::None;
    }
}

}  // namespace Vesk
