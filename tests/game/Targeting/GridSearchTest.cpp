// The finder's searches over a side's grid choose exactly what a plain scan of the side's list
// chooses, on random fields from a seed: lattice fields full of equal distances and scores,
// scattered ones, units that moved, left, went away or belong to another side's report, loads
// below zero, loads spread wide enough that whole cells lose on load alone and that fall between
// searches, and every search kind from origins inside and outside the field.

#include "TargetingFixture.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace TargetingTesting {
namespace {

using engine::Vec3;
using Targets = std::vector<Vesk::ITargetable*>;

float Distance(Vec3 from, const Vesk::Unit& unit) {
    return Vec3::Distance(from, unit.GetTransform().Position());
}

std::vector<Vesk::Unit*> Living(const FakeTower& side) {
    std::vector<Vesk::Unit*> units;
    for (const engine::Ref<Vesk::Unit>& entry : side.units) {
        units.push_back(entry.Get());
    }
    return units;
}

// The searches as plain scans of the side's list, written from their rules.
Vesk::ITargetable* ScanGet(const FakeTower& side, Vec3 from, bool includeTower) {
    Vesk::Unit* best = nullptr;
    float bestScore = Vesk::TargetDetector::MaxSearchDistance;
    for (Vesk::Unit* unit : Living(side)) {
        if (unit == nullptr || !unit->IsReady()) {
            continue;
        }
        const float score =
            Vesk::TargetDetector::RatioValueWorkload * static_cast<float>(unit->Workload()) +
            Distance(from, *unit);
        if (bestScore > score) {
            best = unit;
            bestScore = score;
        }
    }
    if (best != nullptr) {
        return best;
    }
    return includeTower ? const_cast<FakeTower*>(&side) : nullptr;
}

Targets ScanNearest(const FakeTower& side, Vec3 source, float radius, int limit,
                    bool includeTower) {
    Targets result;
    std::vector<Vesk::Unit*> left = Living(side);
    for (int round = 0; round < limit; ++round) {
        Vesk::Unit** nearest = nullptr;
        for (Vesk::Unit*& unit : left) {
            if (unit == nullptr) {
                continue;
            }
            const float distance = Distance(source, *unit);
            if (distance <= radius && distance < Vesk::TargetDetector::MaxSearchDistance &&
                (nearest == nullptr || distance < Distance(source, **nearest))) {
                nearest = &unit;
            }
        }
        if (nearest == nullptr) {
            break;
        }
        result.push_back(*nearest);
        *nearest = nullptr;
    }
    if (includeTower && static_cast<int>(result.size()) < limit &&
        Vec3::Distance(source, side.GetTransform().Position()) < radius) {
        result.push_back(const_cast<FakeTower*>(&side));
    }
    return result;
}

Targets ScanDistance(const FakeTower& side, Vec3 source, float radius, bool includeTower) {
    Targets result;
    for (Vesk::Unit* unit : Living(side)) {
        if (unit != nullptr && Distance(source, *unit) <= radius) {
            result.push_back(unit);
        }
    }
    if (includeTower && Vec3::Distance(source, side.GetTransform().Position()) < radius) {
        result.push_back(const_cast<FakeTower*>(&side));
    }
    return result;
}

Targets Raws(const std::optional<std::vector<engine::Ref<Vesk::ITargetable>>>& found) {
    Targets raws;
    for (const engine::Ref<Vesk::ITargetable>& target : found.value()) {
        raws.push_back(target.Get());
    }
    return raws;
}

class GridSearchTest : public TargetingFixture {
protected:
    // A random field on one side: lattice points (many equal distances) or scattered ones.
    void Populate(FakeTower& side, int count, bool lattice, bool heavy) {
        for (int i = 0; i < count; ++i) {
            AddUnit(side, Point(lattice), Load(heavy), _random.Range(0, 10) < 8);
        }
    }
    // Small loads, or on a heavy field loads whose share of a score spans many cells.
    std::int32_t Load(bool heavy) { return heavy ? _random.Range(-3, 150) : _random.Range(-3, 13); }
    Vec3 Point(bool lattice) {
        if (lattice) {
            return {static_cast<float>(_random.Range(-12, 13)),
                    static_cast<float>(_random.Range(0, 2)) * 0.5f,
                    static_cast<float>(_random.Range(-12, 13))};
        }
        return {_random.Range(-40.0f, 40.0f), 0.0f, _random.Range(-40.0f, 40.0f)};
    }
    // Moves, departures, loads, a destroyed unit, a unit under a parent and another side's
    // units also listed here.
    void Stir(FakeTower& side, bool lattice, bool heavy) {
        for (Vesk::Unit* unit : Living(side)) {
            if (unit == nullptr) {
                continue;
            }
            switch (_random.Range(0, 8)) {
                case 0:
                    unit->GetTransform().SetPosition(Point(lattice));
                    break;
                case 1:
                    side.units.Remove(*unit);
                    break;
                case 2:
                    unit->SetWorkload(heavy ? Load(heavy) : _random.Range(-4, 6));
                    break;
                default:
                    break;
            }
        }
        const std::vector<Vesk::Unit*> units = Living(side);
        units[static_cast<std::size_t>(_random.Range(0, static_cast<int>(units.size())))]
            ->GetGameObject()
            .SetParent(&_scene->CreateObject("Carrier"));
        units.back()->GetGameObject().Destroy();
        FakeTower& other = &side == _enemyTower ? *_playerTower : *_enemyTower;
        for (int i = 0; i < 4; ++i) {
            Vesk::Unit& stranger = AddUnit(other, Point(lattice),
                                           heavy ? _random.Range(-60, 4) : _random.Range(-2, 4));
            // One joins this side first, so this grid files it, though it reports elsewhere.
            if (i == 0) {
                other.units.Remove(stranger);
                side.units.Add(stranger);
                other.units.Add(stranger);
            } else {
                side.units.Add(stranger);
            }
        }
        _app.Step();
    }

    void ExpectSameChoices(FakeTower& side, bool ownSide, bool lattice, bool heavy) {
        for (int query = 0; query < 25; ++query) {
            // A unit's load falls, as when its attackers let go of it.
            const std::vector<Vesk::Unit*> units = Living(side);
            if (Vesk::Unit* unit = units[static_cast<std::size_t>(
                    _random.Range(0, static_cast<int>(units.size())))]) {
                unit->SetWorkload(unit->Workload() - _random.Range(1, heavy ? 60 : 4));
            }
            const Vec3 origin = query % 5 == 4 ? Vec3{90.0f, 0.0f, -70.0f} : Point(lattice);
            _self->GetTransform().SetPosition(origin);
            const bool includeTower = _random.Range(0, 2) == 1;
            SCOPED_TRACE("query " + std::to_string(query));

            Vesk::ITargetable* expected = ScanGet(side, origin, includeTower);
            EXPECT_EQ(Raw(_detector->Get(includeTower, ownSide)), expected);

            const float radius = kRadii[static_cast<std::size_t>(_random.Range(0, 6))];
            const int limit = kLimits[static_cast<std::size_t>(_random.Range(0, 5))];
            EXPECT_EQ(Raws(_detector->FindNearest(origin, radius, limit, includeTower, ownSide)),
                      ScanNearest(side, origin, radius, limit, includeTower))
                << "radius " << radius << " limit " << limit;
            EXPECT_EQ(Raws(_detector->FindDistance(origin, radius, includeTower, ownSide)),
                      ScanDistance(side, origin, radius, includeTower))
                << "radius " << radius;
        }
    }

    static constexpr float kRadii[] = {0.0f,  1.0f,    3.5f,
                                       10.0f, 2000.0f, std::numeric_limits<float>::infinity()};
    static constexpr int kLimits[] = {0, 1, 3, 8, 1000};
    engine::Random _random{20261227};
};

TEST_F(GridSearchTest, EverySearchChoosesWhatAScanOfTheListChooses) {
    for (int field = 0; field < 36; ++field) {
        SCOPED_TRACE("field " + std::to_string(field));
        const bool lattice = field % 2 == 0;
        const bool heavy = field % 4 >= 2;
        const bool ownSide = field % 6 == 5;
        FakeTower& side = ownSide ? *_playerTower : *_enemyTower;
        (void)_enemyTower->units.TakeAll();
        (void)_playerTower->units.TakeAll();
        _enemyTower->GetTransform().SetPosition(Point(lattice));
        Populate(side, _random.Range(20, 260), lattice, heavy);

        ExpectSameChoices(side, ownSide, lattice, heavy);
        Stir(side, lattice, heavy);
        ExpectSameChoices(side, ownSide, lattice, heavy);
    }
}

}  // namespace
}  // namespace TargetingTesting
