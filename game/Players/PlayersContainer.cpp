/*
 * Joins the two sides into one battle: it starts, stops and restarts them together and turns tower
 * deaths into the win and lose callbacks and unit deaths into coins. Construct, SetTowers and then
 * Init must run before the battle calls; PreActivate loads a level and Activate starts its waves.
 * The reward ratio is shared by both sides' coin drops and lasts until the round-ended event
 * resets it. Listeners are attached in pairs with their removal, so towers, panel and bus can be
 * swapped.
 */
#include "game/Players/PlayersContainer.h"

#include "game/GoldInBattle/GoldItem.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/Player.h"
#include "game/Pool/PoolManager.h"
#include "game/Tower/MainTower.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/Panels/RevivePanel.h"
#include "game/Unit/IHealth.h"
#include "game/Unit/Unit.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <cmath>
#include <utility>

namespace Vesk {

void PlayersContainer::SetSpawnPoints(engine::Ref<engine::Transform> playerSpawnPoint,
                                      engine::Ref<engine::Transform> enemySpawnPoint) {
    _playerSpawnPoint = std::move(playerSpawnPoint);
    _enemySpawnPoint = std::move(enemySpawnPoint);
}

void PlayersContainer::SetTowers(engine::Ref<MainTower> playerTower,
                                 engine::Ref<MainTower> enemyTower) {
    // Must run before the references change, because the listeners are removed through the old
    // ones. The new towers get theirs only at the next Init.
    Unsubscribe();
    _playerTower = std::move(playerTower);
    _enemyTower = std::move(enemyTower);
}

void PlayersContainer::SetRevivePanel(engine::Ref<Brimholds::UI::RevivePanel> revivePanel) {
    // Detaches from the old panel while it can still be reached. Passing null therefore just
    // disconnects.
    UnsubscribeRevive();
    _revivePanel = std::move(revivePanel);
    if (Brimholds::UI::RevivePanel* panel = _revivePanel.Get()) {
        panel->RewardGeted().AddListener(this, &PlayersContainer::GetReward);
        panel->OnClickCloseButton().AddListener(this, &PlayersContainer::LevelLose);
    }
}

void PlayersContainer::Construct(std::shared_ptr<EnemyAI> enemyAI,
                                 std::shared_ptr<Vesk::Player> player,
                                 std::shared_ptr<GlobalGameEventBus> eventBus,
                                 std::shared_ptr<ISelectedSkills> skillsManager,
                                 engine::Ref<HealthBarsContainer> healthBarsContainer,
                                 PlayersContainerLinks links) {
    _enemyAI = std::move(enemyAI);
    _player = std::move(player);
    // Leaves the previous bus on a repeated call, so ClearUnit does not answer to two buses. The
    // new bus must not be null.
    if (_eventBus) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this, &PlayersContainer::ClearUnit);
    }
    _eventBus = std::move(eventBus);
    _skillsManager = std::move(skillsManager);
    _healthBarsContainer = std::move(healthBarsContainer);
    _links = std::move(links);
    _eventBus->SubscribeTo(GameEvent::RoundEnded, this, &PlayersContainer::ClearUnit);
}

void PlayersContainer::Init(LevelBalanceData firstLevel, int enemyTowerHealth) {
    if (const engine::Transform* spawn = _playerSpawnPoint.Get()) {
        _playerTower->GetTransform().SetPosition(spawn->Position());
    }
    PlaceEnemyTower();
    _player->Init(_playerTower, _enemyTower, _skillsManager, _healthBarsContainer);
    _enemyAI->Init(_enemyTower, _playerTower, std::move(firstLevel), enemyTowerHealth,
                   _skillsManager, _healthBarsContainer);
    // Follows both Init calls, because the player's tower was given 0 health there and gets its
    // real health only here.
    _player->InitHealthBar();
    _enemyAI->InitHealthBar();
    Subscribe();
}

void PlayersContainer::PreActivate(LevelBalanceData levelBalance, int levelIndex,
                                   int enemyTowerHealth) {
    // The order matters: EnemyAI::PreActivate applies the tower health that SetLevelBalance has
    // just stored.
    _enemyAI->SetLevelBalance(std::move(levelBalance), levelIndex, enemyTowerHealth);
    _enemyAI->PreActivate();
    _playerTower->Prepare();
}

void PlayersContainer::Restart() {
    PlaceEnemyTower();
    _player->RestartTower();
    _enemyAI->RestartTower();
}

void PlayersContainer::Activate() {
    _playerTower->SetIsCanRegisterUnits(true);
    _enemyTower->SetIsCanRegisterUnits(true);
    _enemyAI->Activate();
    _player->Activate();
}

void PlayersContainer::Deactivate() {
    _playerTower->SetIsCanRegisterUnits(false);
    _enemyTower->SetIsCanRegisterUnits(false);
    _enemyAI->Deactivate();
    if (HealthBarsContainer* bars = _healthBarsContainer.Get()) {
        bars->Deactivate();
    }
    _player->Deactivate();
}

// The ratio scales the gold for fallen units of both sides: at 2, an enemy with RewardExp 3 drops
// 6. The feedback object switched off here comes back on in ClearUnit, together with a ratio of 1.
void PlayersContainer::SetRatio(float value) {
    if (_links.EnabledObjectSkillFeedback) {
        _links.EnabledObjectSkillFeedback(false);
    }
    _ratioReward = value;
}

// Reached in two ways: the player's tower falls, or the revive panel is closed without taking the
// revive.
void PlayersContainer::LevelLose() {
    if (_links.Lose) {
        _links.Lose();
    }
}

// Revives the player within the same battle. The enemy's units go, but its tower health and wave
// counter are not reset. RestartTower restores full health first, and half of that is then taken
// off: from 200, Reduce gets 100. Bars are deactivated before the restart so that the player's
// fresh bar can be shown afterwards.
void PlayersContainer::GetReward() {
    if (MainTower* enemy = _enemyTower.Get()) {
        enemy->RemoveAllUnits();
    }
    if (HealthBarsContainer* bars = _healthBarsContainer.Get()) {
        bars->Deactivate();
    }
    _player->RestartTower();
    _playerTower->HealthBarVisible(true);
    if (IHealth* health = _playerTower->Health().Get()) {
        health->Reduce(health->CurrentHealth() * 0.5f);
    }
    if (_links.ShowBattleScreen) {
        _links.ShowBattleScreen();
    }
}

void PlayersContainer::ClearUnit(GameEvent, const std::any&) {
    if (MainTower* tower = _playerTower.Get()) {
        tower->RemoveAllUnits();
    }
    if (MainTower* tower = _enemyTower.Get()) {
        tower->RemoveAllUnits();
    }
    _ratioReward = 1.0f;
    if (_links.EnabledObjectSkillFeedback) {
        _links.EnabledObjectSkillFeedback(true);
    }
}

void PlayersContainer::OnPlayerTowerDied(BaseTower&) {
    LevelLose();
}

void PlayersContainer::OnEnemyTowerDied(BaseTower&) {
    if (_links.Win) {
        _links.Win();
    }
}

void PlayersContainer::OnPlayerDied(Unit& unit) {
    DropGold(unit, kPlayerUnitReward * _ratioReward);
}

void PlayersContainer::OnEnemyDied(Unit& unit) {
    DropGold(unit, _ratioReward * static_cast<float>(unit.RewardExp()));
}

// Stops the wave loop first, then drops the listeners, which would otherwise point at a destroyed
// object. The checks cover a container that was never constructed.
void PlayersContainer::OnDestroy() {
    if (_enemyAI) {
        _enemyAI->Dispose();
    }
    if (_eventBus) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this, &PlayersContainer::ClearUnit);
    }
    Unsubscribe();
    UnsubscribeRevive();
}

// Used by Init and by each Restart. Without a spawn point the tower stays where it is.
void PlayersContainer::PlaceEnemyTower() {
    if (const engine::Transform* spawn = _enemySpawnPoint.Get()) {
        engine::Transform& transform = _enemyTower->GetTransform();
        transform.SetLocalPosition(spawn->Position());
        transform.SetLocalRotation(spawn->LocalRotation());
    }
}

void PlayersContainer::DropGold(const Unit& unit, float reward) {
    const engine::Ref<IHealth> health = _playerTower->Health();
    // No coin drops once the player's tower has fallen, or when the ratio makes the reward zero or
    // negative.
    if (health.Get() == nullptr || health->CurrentHealth() <= 0.0f || reward <= 0.0f) {
        return;
    }
    const GoldItem* coinTemplate = _goldItem.Get();
    if (coinTemplate == nullptr) {
        return;
    }
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    const auto amount = static_cast<std::int32_t>(std::nearbyint(reward));
    // The gold is credited through the coin's callback, not here. The lambda holds its own copies
    // of the amount and of AddGold, so it does not need this container to be alive when it runs.
    GoldItem& coin = PoolManager::GetPool(*coinTemplate, unit.GetTransform().Position());
    coin.Init([addGold = _links.AddGold, amount] {
        if (addGold) {
            addGold(amount);
        }
    });
}

void PlayersContainer::Subscribe() {
    // Lets Init run again on the same towers without doubling the listeners, which would pay each
    // unit's gold twice.
    if (_isSubscribed) {
        return;
    }
    _isSubscribed = true;
    _playerTower->Died.AddListener(this, &PlayersContainer::OnPlayerTowerDied);
    _playerTower->UnitDied.AddListener(this, &PlayersContainer::OnPlayerDied);
    _enemyTower->UnitDied.AddListener(this, &PlayersContainer::OnEnemyDied);
    _enemyTower->Died.AddListener(this, &PlayersContainer::OnEnemyTowerDied);
}

void PlayersContainer::Unsubscribe() {
    // Tests and clears the flag in one step, so a second call does nothing and a later Subscribe
    // works again. A tower already destroyed is skipped.
    if (!std::exchange(_isSubscribed, false)) {
        return;
    }
    if (MainTower* tower = _playerTower.Get()) {
        tower->Died.RemoveListener(this, &PlayersContainer::OnPlayerTowerDied);
        tower->UnitDied.RemoveListener(this, &PlayersContainer::OnPlayerDied);
    }
    if (MainTower* tower = _enemyTower.Get()) {
        tower->UnitDied.RemoveListener(this, &PlayersContainer::OnEnemyDied);
        tower->Died.RemoveListener(this, &PlayersContainer::OnEnemyTowerDied);
    }
}

void PlayersContainer::UnsubscribeRevive() {
    if (Brimholds::UI::RevivePanel* panel = _revivePanel.Get()) {
        panel->RewardGeted().RemoveListener(this, &PlayersContainer::GetReward);
        panel->OnClickCloseButton().RemoveListener(this, &PlayersContainer::LevelLose);
    }
}

}  // namespace Vesk
