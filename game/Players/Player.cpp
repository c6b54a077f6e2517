/*
 * Passes set-up, health and spawning on to the blue tower. Init must run first, as the other
 * methods dereference that tower; it hands over 0 as the health, and InitHealthBar has to follow
 * with the real values.
 */
#include "game/Players/Player.h"

#include "game/Core/PlayerInput.h"
#include "game/Tower/MainTower.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Unit/UnitConfig.h"

namespace Vesk {

Player::Player(TowerValues towerValues, UnitTemplates unitTemplates,
               std::shared_ptr<PlayerInput> playerInput)
    : _towerValues(std::move(towerValues)),
      _unitTemplates(std::move(unitTemplates)),
      _playerInput(std::move(playerInput)) {}

void Player::Init(engine::Ref<MainTower> mainTower, engine::Ref<MainTower> mainTowerRed,
                  std::shared_ptr<ISelectedSkills> skillsManager,
                  engine::Ref<HealthBarsContainer> healthBarsContainer) {
    _mainTowerBlue = std::move(mainTower);
    _mainTowerRed = std::move(mainTowerRed);
    MainTower& tower = *_mainTowerBlue;
    tower.Init(0, PlayerType::Blue, _mainTowerRed, std::move(skillsManager));
    tower.InitTowerViewer(0);
    tower.SetHeathBarContainer(std::move(healthBarsContainer));
}

// The values are asked for on each call, so an upgrade made between battles counts from the next
// RestartTower.
void Player::InitHealthBar() {
    const auto [health, regeneration] = _towerValues();
    _mainTowerBlue->SetHealth(health, regeneration);
    _mainTowerBlue->InitHealthbar(true);
}

void Player::Activate() {
    if (_playerInput) {
        _playerInput->Enable();
    }
    _mainTowerBlue->HealthBarVisible(true);
}

void Player::Deactivate() {
    if (_playerInput) {
        _playerInput->Disable();
    }
}

void Player::RestartTower() {
    _mainTowerBlue->Restart();
    InitHealthBar();
    _mainTowerBlue->InitTowerViewer(0);
}

void Player::PreActivate() {
    _mainTowerBlue->Prepare();
}

void Player::SpawnUnit(const UnitConfig& config, int count) {
    // GetStats follows the type's current level, while the enemy side starts from Stats()[0]; no
    // difficulty modifier is applied here.
    _mainTowerBlue->SpawnUnit(_unitTemplates(config), count, config.GetStats(), config.Color(),
                              true);
}

}  // namespace Vesk
