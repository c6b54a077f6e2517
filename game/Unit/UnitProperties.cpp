/*
 * Overwrites the fighting values from one stats row, so changes made through the setters last
 * until the next Update; the name stays.
 */
#include "game/Unit/UnitProperties.h"

#include <utility>

namespace Vesk {

UnitProperties::UnitProperties(std::string name) : _name(std::move(name)) {}

void UnitProperties::Update(const Brimholds::Data::UnitStats& stats) {
    _actionValue = stats.Damage;
    _actionDistance = stats.EnemyUnitAttackDistance;
    _moveSpeed = stats.MoveSpeed;
    _attackSpeed = stats.AttackSpeed;
    _reward = stats.Reward;
    _maxHealth = stats.Health;
    _offsetDistance = stats.OffsetDistance;
}

}  // namespace Vesk
