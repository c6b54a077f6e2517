/*
 * Reads one stat row with a range check on each field, and subtracts two rows to show what changes
 * between them.
 */
#include "game/Configs/Units/UnitStats.h"

#include <limits>

namespace Vesk::Brimholds::Data {

namespace {

// The upper bounds are the types' own largest values, so in practice only the lower bound of 0
// restricts the data.
constexpr float kMaxFloat = std::numeric_limits<float>::max();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

}  // namespace

UnitStats UnitStats::FromJson(const engine::JsonReader& reader) {
    return {
        .MoveSpeed = reader.Required<float>("MoveSpeed", 0.0f, kMaxFloat),
        .AttackSpeed = reader.Required<float>("AttackSpeed", 0.0f, kMaxFloat),
        .Health = reader.Required<float>("Health", 0.0f, kMaxFloat),
        .Damage = reader.Required<float>("Damage", 0.0f, kMaxFloat),
        .EnemyUnitAttackDistance =
            reader.Required<float>("EnemyUnitAttackDistance", 0.0f, kMaxFloat),
        .Reward = reader.Required<std::int32_t>("Reward", 0, kMaxInt),
        .Armor = reader.Required<float>("Armor", 0.0f, kMaxFloat),
        .OffsetDistance = reader.Required<float>("OffsetDistance", 0.0f, kMaxFloat),
        .Price = reader.Required<std::int32_t>("Price", 0, kMaxInt),
    };
}

// Unlike a parsed row, a difference may be negative: Health 100 minus 120 gives -20. Fields not
// named here keep their default of 0, so the result is not a full stat row.
UnitStats UnitStats::operator-(const UnitStats& other) const {
    return {
        .MoveSpeed = MoveSpeed - other.MoveSpeed,
        .AttackSpeed = AttackSpeed - other.AttackSpeed,
        .Health = Health - other.Health,
        .Damage = Damage - other.Damage,
        .Reward = Reward - other.Reward,
    };
}

}  // namespace Vesk::Brimholds::Data
