/*
 * Runs one life's health: Restart fills it, and the first hit to reach zero ends it with Died.
 */
#include "game/Unit/UnitHealth.h"

#include <algorithm>

namespace Vesk {

UnitHealth::UnitHealth(const UnitProperties& properties) : _properties(properties) {
    Restart();
}

void UnitHealth::Restart() {
    _isDie = false;
    _currentHealth = _properties.MaxHealth();
    _initialHealth = _properties.MaxHealth();
}

void UnitHealth::Reduce(float damage) {
    if (_isDie) {
        return;
    }
    _currentHealth -= damage;
    if (_currentHealth > 0.0f) {
        _onChangeHealth.Invoke(damage);
        return;
    }
    // Set before Died is raised, so a handler that calls Reduce again returns at once instead of
    // raising Died twice.
    _isDie = true;
    _died.Invoke();
}

void UnitHealth::Increase(float heal) {
    if (_currentHealth == _initialHealth) {
        return;
    }
    _currentHealth = std::min(_currentHealth + heal, _properties.MaxHealth());
    _onIncreaseHealth.Invoke(heal, heal);
}

}  // namespace Vesk
