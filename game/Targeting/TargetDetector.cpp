#include "game/Targeting/TargetDetector.h"

#include "engine/core/Component.h"
#include "game/Unit/Unit.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace Vesk {

namespace {

const SideUnits kNoUnits;

// World units of rounding the cell bounds allow for, so a walk never stops short of a unit a
// scan would take.
constexpr float kSlack = 0.01f;

// A lower bound of the distance from a point to anything filed in a cell of that size.
float GapToCell(engine::Vec3 point, std::int64_t cellX, std::int64_t cellZ, float cell) {
    const float left = static_cast<float>(cellX) * cell;
    const float bottom = static_cast<float>(cellZ) * cell;
    const float dx = std::max({left - point.x, point.x - (left + cell), 0.0f});
    const float dz = std::max({bottom - point.z, point.z - (bottom + cell), 0.0f});
    return std::max(0.0f, std::sqrt(dx * dx + dz * dz) - kSlack);
}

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
    const SideUnits& units = UnitsOf(side);
    Unit* best = units.size() <= ScanAtMost ? ScanForBest(units, from) : WalkForBest(units, from);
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
    std::vector<engine::Ref<ITargetable>> result;
    if (limit > 0) {
        // Nearest first, ties to the earlier unit: what taking the nearest untaken unit limit
        // times gives.
        CollectWithin(UnitsOf(side), source, radius, MaxSearchDistance);
        const auto taken = _found.begin() + std::min<std::ptrdiff_t>(limit, std::ssize(_found));
        std::partial_sort(_found.begin(), taken, _found.end(), [](const Found& a, const Found& b) {
            return a.distance < b.distance || (a.distance == b.distance && a.order < b.order);
        });
        for (auto found = _found.begin(); found != taken; ++found) {
            result.push_back(TargetOf(*found->unit));
        }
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
    CollectWithin(UnitsOf(side), source, radius, std::numeric_limits<float>::infinity());
    std::ranges::sort(_found, {}, &Found::order);
    std::vector<engine::Ref<ITargetable>> result;
    result.reserve(_found.size());
    for (const Found& found : _found) {
        result.push_back(TargetOf(*found.unit));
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

const SideUnits& TargetDetector::UnitsOf(const Side& side) {
    const ITargetSide* units = side.units.Get();
    return units != nullptr ? units->Units() : kNoUnits;
}

float TargetDetector::Score(const Unit& unit, engine::Vec3 from) const {
    return _ratioValueWorkload * static_cast<float>(unit.Workload()) +
           engine::Vec3::Distance(from, unit.GetTransform().Position());
}

Unit* TargetDetector::ScanForBest(const SideUnits& units, engine::Vec3 from) const {
    Unit* best = nullptr;
    float bestScore = MaxSearchDistance;
    for (const engine::Ref<Unit>& entry : units) {
        Unit* unit = entry.Get();
        if (unit == nullptr || !unit->IsReady()) {
            continue;
        }
        const float score = Score(*unit, from);
        if (bestScore > score) {
            best = unit;
            bestScore = score;
        }
    }
    return best;
}

Unit* TargetDetector::WalkForBest(const SideUnits& units, engine::Vec3 from) const {
    const engine::TransformGrid& grid = units.Grid();
    const float cell = grid.CellSize();
    const std::int32_t cellX = grid.CellOf(from.x);
    const std::int32_t cellZ = grid.CellOf(from.z);
    // No score lies below the lowest workload's share plus the distance.
    const float floor = _ratioValueWorkload * static_cast<float>(units.WorkloadFloor());

    Unit* best = nullptr;
    float bestScore = MaxSearchDistance;
    std::uint64_t bestOrder = 0;
    // Whether nothing scoring at least bound is in the running: strictly, as an equal score of an
    // earlier unit would still win.
    const auto outscored = [&](float bound) {
        return bound >= MaxSearchDistance || (best != nullptr && bound > bestScore);
    };
    // The same for everything at least gap away.
    const auto beaten = [&](float gap) { return outscored(floor + gap); };
    // A reporting member is judged by its grid tag; the unit itself is read only once it wins.
    const auto evaluate = [&](std::uint32_t id, float distance, std::uint64_t tag) {
        SideUnits::Report report = SideUnits::ReportOf(tag);
        const SideUnits::Member* member = nullptr;
        Unit* unit = nullptr;
        if (!report.reports) {
            member = &units.MemberAt(id);
            if ((unit = member->unit.Get()) == nullptr) {
                return;
            }
            report = {false, unit->IsReady(), unit->Workload()};
        }
        if (!report.ready) {
            return;
        }
        const float score = _ratioValueWorkload * static_cast<float>(report.workload) + distance;
        const bool lower = bestScore > score;
        if (!lower && !(best != nullptr && score == bestScore)) {
            return;
        }
        member = member != nullptr ? member : &units.MemberAt(id);
        if (!lower && member->order > bestOrder) {
            return;
        }
        if (unit == nullptr && (unit = member->unit.Get()) == nullptr) {
            return;
        }
        best = unit;
        bestScore = score;
        bestOrder = member->order;
    };

    grid.VisitAside([&](std::uint32_t id, const engine::Vec3*, std::uint64_t tag) {
        if (const Unit* unit = units.MemberAt(id).unit.Get()) {
            evaluate(id, engine::Vec3::Distance(from, unit->GetTransform().Position()), tag);
        }
    });
    // Ring r of cells lies at least (r - 1) cells away. Within a ring, cells are taken lowest
    // bound first (their key floor's share plus their distance), so the best is found early and
    // the rest fall to their bound, or a unit to its distance (a filed unit stands where the grid
    // saw it last).
    std::size_t cellsSeen = 0;
    const auto byBound = [](const NearCell& a, const NearCell& b) { return a.bound < b.bound; };
    const std::int64_t last = grid.FarthestRing(cellX, cellZ);
    for (std::int64_t ring = grid.NearestRing(cellX, cellZ); ring <= last; ++ring) {
        if (beaten(std::max(0.0f, static_cast<float>(ring - 1) * cell - kSlack))) {
            break;
        }
        _nearCells.clear();
        grid.ForEachCellOfRing(cellX, cellZ, ring, [&](std::int64_t x, std::int64_t z) {
            ++cellsSeen;
            const float gap = GapToCell(from, x, z, cell);
            if (beaten(gap)) {
                return;
            }
            const float bound = _ratioValueWorkload * static_cast<float>(grid.KeyFloor(x, z)) + gap;
            if (!outscored(bound)) {
                _nearCells.push_back({bound, x, z});
            }
        });
        // A sparse side: the list is shorter than the cells walked.
        if (cellsSeen > units.size()) {
            return ScanForBest(units, from);
        }
        std::ranges::sort(_nearCells, byBound);
        for (const NearCell& near : _nearCells) {
            if (outscored(near.bound)) {
                break;
            }
            grid.VisitCell(near.x, near.z,
                           [&](std::uint32_t id, const engine::Vec3* filedAt, std::uint64_t tag) {
                               if (const float distance = engine::Vec3::Distance(from, *filedAt);
                                   !beaten(distance)) {
                                   evaluate(id, distance, tag);
                               }
                           });
        }
    }
    return best;
}

void TargetDetector::CollectWithin(const SideUnits& units, engine::Vec3 source, float radius,
                                   float below) const {
    _found.clear();
    if (!(radius >= 0.0f)) {
        return;
    }
    const auto within = [&](float distance) { return distance <= radius && distance < below; };
    if (units.size() > ScanAtMost) {
        const float reach = std::min(radius, below) * (1.0f + 1.0e-5f) + kSlack;
        const auto consider = [&](std::uint32_t id, const engine::Vec3* filedAt, std::uint64_t) {
            if (filedAt != nullptr && !within(engine::Vec3::Distance(source, *filedAt))) {
                return;
            }
            const SideUnits::Member& member = units.MemberAt(id);
            if (Unit* unit = member.unit.Get()) {
                const float distance =
                    engine::Vec3::Distance(source, unit->GetTransform().Position());
                if (within(distance)) {
                    _found.push_back({unit, distance, member.order});
                }
            }
        };
        if (units.Grid().VisitArea(source.x - reach, source.z - reach, source.x + reach,
                                   source.z + reach, consider)) {
            return;
        }
    }
    std::uint64_t order = 0;
    for (const engine::Ref<Unit>& entry : units) {
        if (Unit* unit = entry.Get()) {
            const float distance = engine::Vec3::Distance(source, unit->GetTransform().Position());
            if (within(distance)) {
                _found.push_back({unit, distance, order});
            }
        }
        ++order;
    }
}

engine::Vec3 TargetDetector::TowerPosition(const ITargetable& tower) {
    const auto* component = dynamic_cast<const engine::Component*>(&tower);
    return component != nullptr ? component->GetTransform().Position() : engine::Vec3{};
}

}  // namespace Vesk
