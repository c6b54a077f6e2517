#pragma once
// The game scene's battle driver: prepares a battle, starts it, and ends it 1000 ms of game time
// (scaled clock) after a tower falls, moving the saved level on after a win and flagging a win
// that opened a new era.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "game/Configs/Level/LevelBalanceData.h"
#include "game/Configs/Level/LevelVisualConfig.h"
#include "game/Level/EnvironmentSwitcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vesk {

class GlobalGameEventBus;
class PlayersContainer;

namespace Brimholds::Data {
class PlayerSave;
}
namespace Utility {
class RoundDataManager;
}

class Level {
public:
    static constexpr int kEndEnjoyExplosionMS = 1000;

    // What the level calls out to that other services own; an empty function is skipped.
    struct Links {
        // Resets the round rewards, empties the selected currencies and picks this battle's
        // droppable currencies.
        std::function<void()> ResetRoundRewards;
        // Every owned skill into play; runs right after ResetRoundRewards.
        std::function<void()> PutOwnedSkillsInPlay;
        // Restarts the tower level counter after a win that opened a new era.
        std::function<void()> ResetCurrentTowerLevel;
        // Instantiates the named environment template at the scene root; returns its switcher.
        std::function<engine::Ref<Brimholds::EnvironmentSwitcher>(const std::string&)>
            CreateEnvironment;
    };

    // The runtime's scheduler runs the end-of-battle wait and its haptics play the end; the
    // runtime must outlive the level.
    explicit Level(engine::Runtime& runtime);
    // Ends a wait still running, so no routine outlives the level.
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    void Construct(std::shared_ptr<GlobalGameEventBus> eventBus,
                   std::shared_ptr<Brimholds::Data::PlayerSave> playerSave,
                   engine::Ref<PlayersContainer> playersContainer,
                   std::shared_ptr<Utility::RoundDataManager> roundManager, Links links);
    // Keeps both tables and places the first environment; an empty environment list throws
    // std::out_of_range.
    void Init(LevelVisualConfig levelConfig, std::vector<LevelBalanceData> levelBalanceConfigs);

    [[nodiscard]] const std::vector<LevelBalanceData>& LevelBalances() const {
        return _levelBalances;
    }
    // The saved level clamped into the level table (negative gives 0); an empty table throws
    // std::out_of_range.
    [[nodiscard]] int LevelBalanceIndex() const;
    // The enemy tower's health for the saved level, clamped into the tower table.
    [[nodiscard]] int EnemyTowerHealth() const;
    [[nodiscard]] bool IsActiveTransitionAge() const { return _isActiveTransitionAge; }

    void SetIsActiveTransitionAge(bool value) { _isActiveTransitionAge = value; }
    // From None or Ended only: a new round made ready, then RoundReady.
    void Start();
    // Battle preparation: the enemy side gets the level's waves and tower health, a new round,
    // both towers fresh, then RoundReady.
    void Restart();
    // From ReadyToStart only: rewards reset, skills in play, the round started, the towers active.
    void StartBattle();
    // Fire-and-forget: after the wait the level moves on and the round ends as won. Does nothing
    // once the round has ended, before or after the wait; a fault goes to the unobserved-exception
    // handler.
    void Win();
    // As Win, without moving the level, ending the round as lost.
    void Lose();
    // Kept for the debug panel; the level comes from the profile only.
    void ChangeDebugLevel(int /*newLevel*/) {}

private:
    engine::Task<> EndBattle(bool isWin);
    [[nodiscard]] bool IsRoundEnded() const;
    // Moves the saved level on; flags a new era and restarts the tower level counter.
    void AdvanceLevel();
    void SwitchEnvironment() const;
    void PlayEndHaptic();

    engine::Runtime* _runtime;
    engine::CancellationTokenSource _lifetime;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    std::shared_ptr<Brimholds::Data::PlayerSave> _playerSave;
    engine::Ref<PlayersContainer> _playersContainer;
    std::shared_ptr<Utility::RoundDataManager> _roundManager;
    Links _links;

    LevelVisualConfig _levelConfig;
    std::vector<LevelBalanceData> _levelBalances;
    engine::Ref<Brimholds::EnvironmentSwitcher> _environment;
    bool _isActiveTransitionAge = false;
};

}  // namespace Vesk
