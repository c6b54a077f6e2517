#pragma once
// One unit level's stats; copied by value wherever it is passed. Price is the gold the next
// upgrade level costs.

#include "engine/resources/JsonReader.h"

#include <cstdint>

namespace Vesk::Brimholds::Data {

struct UnitStats {
    float MoveSpeed = 0.0f;
    float AttackSpeed = 0.0f;
    float Health = 0.0f;
    float Damage = 0.0f;
    float EnemyUnitAttackDistance = 0.0f;
    std::int32_t Reward = 0;
    float Armor = 0.0f;
    float OffsetDistance = 0.0f;
    std::int32_t Price = 0;

    // Every field is required and not negative.
    [[nodiscard]] static UnitStats FromJson(const engine::JsonReader& reader);

    bool operator==(const UnitStats&) const = default;
    // Field by field for MoveSpeed, AttackSpeed, Health, Damage and Reward; the other fields of
    // the difference are 0.
    [[nodiscard]] UnitStats operator-(const UnitStats& other) const;
};

}  // namespace Vesk::Brimholds::Data
