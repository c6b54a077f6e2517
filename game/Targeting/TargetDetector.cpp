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

// The distance along one axis from a coordinate to the span of cell index on it.
float GapAlong(float coordinate, std::int64_t index, float cell) {
    const float low = static_cast<float>(index) * cell;
    return std::max({low - coordinate, coordinate - (low + cell), 0.0f});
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
        _lastChosen = engine::Ref<Unit>(best);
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
    // Beyond the square root of this, a unit's distance alone is outscored (with a margin well
    // past rounding), so its exact distance need not be taken.
    float reachSquared = std::numeric_limits<float>::infinity();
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
        const float reach = (bestScore - floor) * (1.0f + 1.0e-4f);
        reachSquared = reach * reach;
    };

    grid.VisitAside([&](std::uint32_t id, const engine::Vec3*, std::uint64_t tag) {
        if (const Unit* unit = units.MemberAt(id).unit.Get()) {
            evaluate(id, engine::Vec3::Distance(from, unit->GetTransform().Position()), tag);
        }
    });
    // The unit chosen last time mostly wins again: judged first (on its own state, tag 0), it
    // narrows the reach at once.
    if (const Unit* last = _lastChosen.Get()) {
        if (const std::optional<std::uint32_t> id = grid.IdOf(last->GetTransform());
            id.has_value() && units.MemberAt(*id).unit.Get() == last) {
            evaluate(*id, engine::Vec3::Distance(from, last->GetTransform().Position()), 0);
        }
    }
    const engine::TransformGrid::CellRange used = grid.CellsInUse();
    if (used.Empty()) {
        return best;
    }
    // Rows of cells nearest first, alternately on either side of from's row; in a row, cells
    // outward from from's column. Each direction ends at its first cell out of reach, as those
    // beyond lie farther still; a cell in reach is read unless its key floor's share plus its
    // distance is outscored, and then each unit in it unless its distance is (a filed unit
    // stands where the grid saw it last).
    const std::int64_t originX = std::clamp<std::int64_t>(cellX, used.MinX, used.MaxX);
    const std::int64_t originZ = std::clamp<std::int64_t>(cellZ, used.MinZ, used.MaxZ);
    std::size_t cellsSeen = 0;
    const auto inReach = [&](std::int64_t x, std::int64_t z, float gapZ) {
        ++cellsSeen;
        const float gapX = GapAlong(from.x, x, cell);
        const float gap = std::max(0.0f, std::sqrt(gapX * gapX + gapZ * gapZ) - kSlack);
        if (beaten(gap)) {
            return false;
        }
        if (!outscored(_ratioValueWorkload * static_cast<float>(grid.KeyFloor(x, z)) + gap)) {
            grid.VisitCell(x, z,
                           [&](std::uint32_t id, const engine::Vec3* filedAt, std::uint64_t tag) {
                               const float squared = (from - *filedAt).SqrMagnitude();
                               if (squared > reachSquared) {
                                   return;
                               }
                               if (const float distance = std::sqrt(squared); !beaten(distance)) {
                                   evaluate(id, distance, tag);
                               }
                           });
        }
        return true;
    };
    // Whether any of the row was in reach.
    const auto walkRow = [&](std::int64_t z) {
        const float gapZ = GapAlong(from.z, z, cell);
        if (!inReach(originX, z, gapZ)) {
            return false;
        }
        for (std::int64_t x = originX + 1; x <= used.MaxX && inReach(x, z, gapZ); ++x) {
        }
        for (std::int64_t x = originX - 1; x >= used.MinX && inReach(x, z, gapZ); --x) {
        }
        return true;
    };
    bool above = walkRow(originZ);
    bool below = above;
    for (std::int64_t step = 1; above || below; ++step) {
        above = above && originZ + step <= used.MaxZ && walkRow(originZ + step);
        below = below && originZ - step >= used.MinZ && walkRow(originZ - step);
        // A sparse side: the list is shorter than the cells walked.
        if (cellsSeen > units.size()) {
            return ScanForBest(units, from);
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
