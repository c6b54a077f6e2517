#include "game/Targeting/TargetDetector.h"

#include "engine/core/Component.h"
#include "game/Unit/Unit.h"

#include <utility>

namespace Vesk {

namespace {

const std::vector<engine::Ref<Unit>> kNoUnits;

engine::Ref<ITargetable> TargetOf(Unit& unit) {
    return engine::MakeRef<ITargetable>(unit);
}

}  // namespace

TargetDetector::TargetDetector(engine::Ref<engine::Transform> transform)
    : _transform(std::move(transform)) {}

void TargetDetector::SetTower(engine::Ref<ITargetable> enemyTower,
                              engine::Ref<ITargetable> playerTower) {
    _enemyTower = {enemyTower, engine::DynamicRefCast<ITargetSide>(enemyTower)};
    _playerTower = {playerTower, engine::DynamicRefCast<ITargetSide>(playerTower)};
}

engine::Ref<ITargetable> TargetDetector::Get(bool includeTower, bool isTowerPlayer) {
    const Side& side = ChosenSide(isTowerPlayer);
    if (!side.tower) {
        return {};
    }
    const engine::Transform* origin = _transform.Get();
    const engine::Vec3 from = origin != nullptr ? origin->Position() : engine::Vec3{};

    Unit* best = nullptr;
    float bestScore = MaxSearchDistance;
    for (const engine::Ref<Unit>& entry : UnitsOf(side)) {
        Unit* unit = entry.Get();
        if (unit == nullptr || !unit->IsReady()) {
            continue;
        }
        const float score = _ratioValueWorkload * static_cast<float>(unit->Workload()) +
                            engine::Vec3::Distance(from, unit->GetTransform().Position());
        if (bestScore > score) {
            best = unit;
            bestScore = score;
        }
    }
    if (best != nullptr) {
        best->SetWorkload(best->Workload() + 1);
        return TargetOf(*best);
    }
    return includeTower ? side.tower : engine::Ref<ITargetable>();
}

std::optional<std::vector<engine::Ref<ITargetable>>> TargetDetector::FindNearest(
    engine::Vec3 source, float radius, int limit, bool includeTower, bool isTowerPlayer) const {
    const Side& side = ChosenSide(isTowerPlayer);
    if (!side.tower) {
        return std::nullopt;
    }
    const std::vector<engine::Ref<Unit>>& units = UnitsOf(side);
    std::vector<engine::Ref<ITargetable>> result;

    // Each round takes the next unit in (distance, list index) order, which is the nearest one
    // not taken yet with ties to the earlier unit, without a set of taken units.
    float lastDistance = -1.0f;
    std::size_t lastIndex = 0;
    bool anyTaken = false;
    for (int round = 0; round < limit; ++round) {
        Unit* nearest = nullptr;
        float nearestDistance = 0.0f;
        std::size_t nearestIndex = 0;
        for (std::size_t index = 0; index < units.size(); ++index) {
            Unit* unit = units[index].Get();
            if (unit == nullptr) {
                continue;
            }
            const float distance = engine::Vec3::Distance(source, unit->GetTransform().Position());
            if (distance > radius || distance >= MaxSearchDistance) {
                continue;
            }
            const bool afterLast = !anyTaken || distance > lastDistance ||
                                   (distance == lastDistance && index > lastIndex);
            if (afterLast && (nearest == nullptr || distance < nearestDistance)) {
                nearest = unit;
                nearestDistance = distance;
                nearestIndex = index;
            }
        }
        if (nearest == nullptr) {
            break;
        }
        result.push_back(TargetOf(*nearest));
        lastDistance = nearestDistance;
        lastIndex = nearestIndex;
        anyTaken = true;
    }

    if (includeTower && static_cast<int>(result.size()) < limit &&
        engine::Vec3::Distance(source, TowerPosition(*side.tower)) < radius) {
        result.push_back(side.tower);
    }
    return result;
}

std::optional<std::vector<engine::Ref<ITargetable>>> TargetDetector::FindDistance(
    engine::Vec3 source, float radius, bool includeTower, bool isTowerPlayer) const {
    const Side& side = ChosenSide(isTowerPlayer);
    if (!side.tower) {
        return std::nullopt;
    }
    std::vector<engine::Ref<ITargetable>> result;
    for (const engine::Ref<Unit>& entry : UnitsOf(side)) {
        Unit* unit = entry.Get();
        if (unit != nullptr &&
            engine::Vec3::Distance(source, unit->GetTransform().Position()) <= radius) {
            result.push_back(TargetOf(*unit));
        }
    }
    if (includeTower && engine::Vec3::Distance(source, TowerPosition(*side.tower)) < radius) {
        result.push_back(side.tower);
    }
    return result;
}

engine::Ref<ITargetable> TargetDetector::FindByDirection(const engine::Ref<ITargetable>& source,
                                                         engine::Vec3 direction,
                                                         bool isTowerPlayer) const {
    const Side& side = ChosenSide(isTowerPlayer);
    ITargetable* sourceTarget = source.Get();
    const Unit* sourceUnit = dynamic_cast<const Unit*>(sourceTarget);
    if (!side.tower || sourceUnit == nullptr) {
        return {};
    }
    const std::shared_ptr<IDamagable> sourceSlot = sourceUnit->Damagable();
    if (!sourceSlot) {
        return {};
    }
    const engine::Vec3 origin = sourceSlot->GetPosition(engine::Vec3{});
    const engine::Vec3 heading = direction.Normalized();
    for (const engine::Ref<Unit>& entry : UnitsOf(side)) {
        Unit* unit = entry.Get();
        if (unit == nullptr || unit == sourceUnit) {
            continue;
        }
        const std::shared_ptr<IDamagable> slot = unit->Damagable();
        if (!slot) {
            continue;
        }
        const engine::Vec3 toUnit = (slot->GetPosition(engine::Vec3{}) - origin).Normalized();
        if (engine::Vec3::Dot(toUnit, heading) > DirectionCosine) {
            return TargetOf(*unit);
        }
    }
    return {};
}

const TargetDetector::Side& TargetDetector::ChosenSide(bool isTowerPlayer) const {
    return isTowerPlayer ? _playerTower : _enemyTower;
}

const std::vector<engine::Ref<Unit>>& TargetDetector::UnitsOf(const Side& side) {
    const ITargetSide* units = side.units.Get();
    return units != nullptr ? units->Units() : kNoUnits;
}

engine::Vec3 TargetDetector::TowerPosition(const ITargetable& tower) {
    const auto* component = dynamic_cast<const engine::Component*>(&tower);
    return component != nullptr ? component->GetTransform().Position() : engine::Vec3{};
}

}  // namespace Vesk
