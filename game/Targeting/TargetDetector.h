#pragma once
// A unit's target finder over one side: the scored choice of its attack (0.2 x Workload +
// distance, the side's tower when no unit is ready) and the area searches skill effects use.
// isTowerPlayer picks the side: false the enemy tower and its units, true the unit's own. On a
// side of more than a handful of units the scored choice and the radius searches walk the side's
// grid outward from their centre and stop once nothing farther can win; they choose exactly what
// a scan of the whole list would.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/Targeting/ITargetSide.h"
#include "game/Unit/ITargetable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Vesk {

class TargetDetector {
public:
    // Weight of a unit's Workload in its score.
    static constexpr float RatioValueWorkload = 0.2f;
    // Scores and distances at or above this never count.
    static constexpr float MaxSearchDistance = 1000.0f;
    // Sides of at most this many units are scanned outright.
    static constexpr std::size_t ScanAtMost = 16;
    // Smallest cosine between a search direction and a unit's direction (about 18 degrees).
    static constexpr float DirectionCosine = 0.95f;

    // transform: the unit's own, the origin of Get.
    explicit TargetDetector(engine::Ref<engine::Transform> transform);

    // Both towers at once, as the unit's Init hands them. A tower that is no ITargetSide is a
    // side without units.
    void SetTower(engine::Ref<ITargetable> enemyTower, engine::Ref<ITargetable> playerTower);

    // The ready unit with the lowest score (strictly lower than every earlier one, so ties keep
    // the earlier unit), whose Workload is raised by 1; else the side's tower when includeTower
    // (its Workload untouched). Null when the side has no tower. Allocates nothing.
    [[nodiscard]] engine::Ref<ITargetable> Get(bool includeTower, bool isTowerPlayer);

    // Up to limit units within radius of source (inclusive), nearest first, ties in list order;
    // then the tower when there is room and it lies strictly inside radius. Readiness plays no
    // part. None when the side has no tower.
    [[nodiscard]] std::optional<std::vector<engine::Ref<ITargetable>>> FindNearest(
        engine::Vec3 source, float radius, int limit, bool includeTower, bool isTowerPlayer) const;
    // Every unit within radius of source (inclusive) in list order, then the tower when it lies
    // strictly inside radius. None when the side has no tower.
    [[nodiscard]] std::optional<std::vector<engine::Ref<ITargetable>>> FindDistance(
        engine::Vec3 source, float radius, bool includeTower, bool isTowerPlayer) const;
    // The first unit in list order, other than source, whose aim point lies within about 18
    // degrees of direction as seen from source's aim point. Null when source is no unit. A scan:
    // the cone has no end and the order is the list's, so a grid would not shorten it.
    [[nodiscard]] engine::Ref<ITargetable> FindByDirection(const engine::Ref<ITargetable>& source,
                                                           engine::Vec3 direction,
                                                           bool isTowerPlayer) const;

private:
    struct Side {
        engine::Ref<ITargetable> tower;
        engine::Ref<ITargetSide> units;
    };
    // A unit a radius search found, with its distance and its place in the side's order.
    struct Found {
        Unit* unit = nullptr;
        float distance = 0.0f;
        std::uint64_t order = 0;
    };

    [[nodiscard]] const Side& ChosenSide(bool isTowerPlayer) const;
    // The side's units; none when the tower keeps no list.
    [[nodiscard]] static const SideUnits& UnitsOf(const Side& side);
    [[nodiscard]] float Score(const Unit& unit, engine::Vec3 from) const;
    // The ready unit of lowest score, ties to the earlier in order; null when none scores below
    // MaxSearchDistance. By a scan of the list, or by rows of grid cells outward from from.
    [[nodiscard]] Unit* ScanForBest(const SideUnits& units, engine::Vec3 from) const;
    [[nodiscard]] Unit* WalkForBest(const SideUnits& units, engine::Vec3 from) const;
    // Into _found: every unit within radius of source (inclusive) and strictly nearer than
    // below, in no particular order.
    void CollectWithin(const SideUnits& units, engine::Vec3 source, float radius,
                       float below) const;
    // The tower object's position; the origin when it is not a scene component.
    [[nodiscard]] static engine::Vec3 TowerPosition(const ITargetable& tower);

    engine::Ref<engine::Transform> _transform;
    float _ratioValueWorkload = RatioValueWorkload;
    Side _enemyTower;
    Side _playerTower;
    // The unit the last scored choice took, tried first by the next.
    engine::Ref<Unit> _lastChosen;
    // Scratch of the searches, kept to avoid allocating per search.
    mutable std::vector<Found> _found;
};

}  // namespace Vesk
