#pragma once
// The scene's two sides: places both towers, sets them up for each battle, turns a tower's fall
// into the level's win or loss, pays battle gold for killed units through a coin that lands
// 1.4 s later, clears the field when the round ends, and answers the revive offer: declined is a
// loss, granted restores the player's tower at half health.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Configs/Level/LevelBalanceData.h"
#include "game/Utils/GameEvent.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

namespace Vesk {

class BaseTower;
class EnemyAI;
class GlobalGameEventBus;
class GoldItem;
class HealthBarsContainer;
class ISelectedSkills;
class MainTower;
class Player;
class Unit;
namespace Brimholds::UI {
class RevivePanel;
}

// What the sides call out to: the level flow ends the battle, the round keeps the gold.
struct PlayersContainerLinks {
    // Started when the enemy tower falls.
    std::function<void()> Win;
    // Started when the player's tower falls.
    std::function<void()> Lose;
    // Battle gold of a landed coin.
    std::function<void(std::int32_t)> AddGold;
    // The battle screen's skill-feedback objects: true hides them, false shows them.
    std::function<void(bool)> EnabledObjectSkillFeedback;
    // The battle screen alone again, after a revive.
    std::function<void()> ShowBattleScreen;
};

class PlayersContainer final : public engine::Component {
public:
    // Gold of a killed player unit, before the ratio.
    static constexpr float kPlayerUnitReward = 2.0f;

    PlayersContainer() = default;
    PlayersContainer(const PlayersContainer&) = delete;

    // Scene set-up: where the towers stand, the towers themselves and the coin template.
    void SetSpawnPoints(engine::Ref<engine::Transform> playerSpawnPoint,
                        engine::Ref<engine::Transform> enemySpawnPoint);
    void SetTowers(engine::Ref<MainTower> playerTower, engine::Ref<MainTower> enemyTower);
    void SetGoldItem(engine::Ref<GoldItem> goldItem) { _goldItem = std::move(goldItem); }
    // The revive offer whose two answers the sides follow.
    void SetRevivePanel(engine::Ref<Brimholds::UI::RevivePanel> revivePanel);

    void Construct(std::shared_ptr<EnemyAI> enemyAI, std::shared_ptr<Player> player,
                   std::shared_ptr<GlobalGameEventBus> eventBus,
                   std::shared_ptr<ISelectedSkills> skillsManager,
                   engine::Ref<HealthBarsContainer> healthBarsContainer,
                   PlayersContainerLinks links);

    // Scene start: both towers placed and set up for the first level's waves.
    void Init(LevelBalanceData firstLevel, int enemyTowerHealth);
    // Battle preparation: the enemy side gets the level's waves, index and tower health.
    void PreActivate(LevelBalanceData levelBalance, int levelIndex, int enemyTowerHealth);
    // The enemy tower back on its spot; both towers at full health.
    void Restart();
    // Battle start: both towers take units, the waves start, input is on.
    void Activate();
    // Battle end: both towers refuse units, the waves stop, every bar is released.
    void Deactivate();

    // Queries.
    [[nodiscard]] const engine::Ref<MainTower>& PlayerTower() const { return _playerTower; }
    [[nodiscard]] const engine::Ref<MainTower>& EnemyTower() const { return _enemyTower; }
    [[nodiscard]] const std::shared_ptr<Vesk::Player>& Player() const { return _player; }
    [[nodiscard]] float RatioReward() const { return _ratioReward; }

    // Commands.
    // The kill-gold multiplier until the round ends.
    void SetRatio(float value);
    // Starts the level's loss.
    void LevelLose();
    // The revive: enemy units and every bar gone, the player's tower fresh, then at half health,
    // and the battle screen shown.
    void GetReward();
    // On RoundEnded: both sides' units leave without coins; the multiplier is 1 again.
    void ClearUnit(GameEvent e, const std::any& isWin);

    void OnPlayerTowerDied(BaseTower& tower);
    void OnEnemyTowerDied(BaseTower& tower);
    void OnPlayerDied(Unit& unit);
    void OnEnemyDied(Unit& unit);

protected:
    void OnDestroy() override;

private:
    void PlaceEnemyTower();
    // A coin at the unit that pays reward (rounded half to even) on landing, while the player's
    // tower stands.
    void DropGold(const Unit& unit, float reward);
    void Subscribe();
    void Unsubscribe();
    void UnsubscribeRevive();

    engine::Ref<engine::Transform> _playerSpawnPoint;
    engine::Ref<engine::Transform> _enemySpawnPoint;
    engine::Ref<MainTower> _playerTower;
    engine::Ref<MainTower> _enemyTower;
    engine::Ref<GoldItem> _goldItem;
    engine::Ref<Brimholds::UI::RevivePanel> _revivePanel;

    std::shared_ptr<EnemyAI> _enemyAI;
    std::shared_ptr<Vesk::Player> _player;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    std::shared_ptr<ISelectedSkills> _skillsManager;
    engine::Ref<HealthBarsContainer> _healthBarsContainer;
    PlayersContainerLinks _links;
    float _ratioReward = 1.0f;
    bool _isSubscribed = false;
};

}  // namespace Vesk
