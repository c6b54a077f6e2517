#pragma once
// The player's side: the blue tower, its health from the tower configuration and upgrades, and
// the units the draw machine sends from it.

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <utility>

namespace Vesk {

class HealthBarsContainer;
class ISelectedSkills;
class MainTower;
class PlayerInput;
class UnitConfig;
class Unit;

class Player {
public:
    // (health, regeneration per second) of the player's tower as the profile stands now.
    using TowerValues = std::function<std::pair<float, float>()>;
    // The pooled unit template of a unit type.
    using UnitTemplates = std::function<const Unit&(const UnitConfig&)>;

    // playerInput may be null: the side then has no input to switch.
    Player(TowerValues towerValues, UnitTemplates unitTemplates,
           std::shared_ptr<PlayerInput> playerInput);

    // Scene start: the blue tower facing the red one; skillsManager may be null.
    void Init(engine::Ref<MainTower> mainTower, engine::Ref<MainTower> mainTowerRed,
              std::shared_ptr<ISelectedSkills> skillsManager,
              engine::Ref<HealthBarsContainer> healthBarsContainer);
    // The tower's health and regeneration for the profile, and the green bar.
    void InitHealthBar();
    // Enables input and shows the bar.
    void Activate();
    void Deactivate();
    // No buffs, the profile's health, a fresh bar and the intact look.
    void RestartTower();
    void PreActivate();
    // count units of the type at its current level, flying in on a trail of its colour.
    void SpawnUnit(const UnitConfig& config, int count);

private:
    TowerValues _towerValues;
    UnitTemplates _unitTemplates;
    std::shared_ptr<PlayerInput> _playerInput;
    engine::Ref<MainTower> _mainTowerBlue;
    engine::Ref<MainTower> _mainTowerRed;
};

}  // namespace Vesk
