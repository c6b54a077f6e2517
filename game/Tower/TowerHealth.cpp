/*
 * Keeps a tower's current health and reports each change through events, with a dead flag that
 * blocks hits and heals until Restart.
 */
#include "game/Tower/TowerHealth.h"

#include <algorithm>

namespace Vesk {

TowerHealth::TowerHealth(const UnitProperties& properties) : _properties(properties) {
    Restart();
}

void TowerHealth::Restart() {
    _isDie = false;
    _initialHealth = _properties.MaxHealth();
    _currentHealth = _initialHealth;
}

void TowerHealth::Reduce(float damage) {
    if (_isDie) {
        return;
    }
    _currentHealth -= damage;
    if (_currentHealth > 0.0f) {
        _onChangeHealth.Invoke(damage);
        return;
    }
    // Set before Died is raised, so a listener that deals more damage cannot raise it again.
    _isDie = true;
    _died.Invoke();
}

void TowerHealth::Increase(float heal) {
    if (_isDie) {
        return;
    }
    // With 95 of 100, a heal of 10 stops at 100, yet the event still reports 10.
    _currentHealth = std::min(_currentHealth + heal, _initialHealth);
    _onIncreaseHealth.Invoke(_currentHealth, heal);
}

}  // namespace Vesk
