#pragma once
// The fighting values of one unit (or tower) for its current life: damage or heal of one hit,
// reach, speeds, kill reward, maximum health and body radius. Skills read and change them.

#include "game/Configs/Units/UnitStats.h"

#include <cstdint>
#include <string>

namespace Vesk {

class UnitProperties {
public:
    explicit UnitProperties(std::string name);

    [[nodiscard]] const std::string& Name() const { return _name; }
    // Damage, or heal for a healer, of one hit.
    [[nodiscard]] float ActionValue() const { return _actionValue; }
    // Reach.
    [[nodiscard]] float ActionDistance() const { return _actionDistance; }
    [[nodiscard]] float MoveSpeed() const { return _moveSpeed; }
    // Speed of the attack animation, hence the hit cadence.
    [[nodiscard]] float AttackSpeed() const { return _attackSpeed; }
    [[nodiscard]] std::int32_t Reward() const { return _reward; }
    [[nodiscard]] float MaxHealth() const { return _maxHealth; }
    [[nodiscard]] float OffsetDistance() const { return _offsetDistance; }

    // Copies one level's stats; Armor and Price play no part.
    void Update(const Brimholds::Data::UnitStats& stats);
    void SetActionValue(float value) { _actionValue = value; }
    void SetActionDistance(float value) { _actionDistance = value; }
    void SetMoveSpeed(float value) { _moveSpeed = value; }
    void SetAttackSpeed(float value) { _attackSpeed = value; }
    void SetReward(std::int32_t value) { _reward = value; }
    void SetMaxHealth(float value) { _maxHealth = value; }
    void SetOffsetDistance(float value) { _offsetDistance = value; }

private:
    std::string _name;
    float _actionValue = 0.0f;
    float _actionDistance = 0.0f;
    float _moveSpeed = 0.0f;
    float _attackSpeed = 0.0f;
    std::int32_t _reward = 0;
    float _maxHealth = 0.0f;
    float _offsetDistance = 0.0f;
};

}  // namespace Vesk
