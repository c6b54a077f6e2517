/*
 * Drives rounds through the states held by the RoundDataManager: Start or Restart makes a round
 * ready, StartBattle runs it, and Win or Lose ends it through the shared coroutine EndBattle.
 * Apart from Restart, these calls check the round state first and do nothing at the wrong moment.
 * The saved level in PlayerSave picks the balance row, the enemy tower's health and the
 * environment, and this class changes it only in AdvanceLevel. Construct and then Init must run
 * before a round is prepared.
 */
#include "game/Level/Level.h"

#include "engine/async/Delay.h"
#include "engine/audio/IHapticsBackend.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/HapticManager/HapticManager.h"
#include "game/Players/PlayersContainer.h"
#include "game/Utility/RoundState.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Vesk {

Level::Level(engine::Runtime& runtime) : _runtime(&runtime) {}

Level::~Level() {
    _lifetime.Cancel();
}

void Level::Construct(std::shared_ptr<GlobalGameEventBus> eventBus,
                      std::shared_ptr<Brimholds::Data::PlayerSave> playerSave,
                      engine::Ref<PlayersContainer> playersContainer,
                      std::shared_ptr<Utility::RoundDataManager> roundManager, Links links) {
    _eventBus = std::move(eventBus);
    _playerSave = std::move(playerSave);
    _playersContainer = std::move(playersContainer);
    _roundManager = std::move(roundManager);
    _links = std::move(links);
}

void Level::Init(LevelVisualConfig levelConfig, std::vector<LevelBalanceData> levelBalanceConfigs) {
    _levelConfig = std::move(levelConfig);
    _levelBalances = std::move(levelBalanceConfigs);
    if (_levelConfig.Environments().empty()) {
        throw std::out_of_range("Level: the level config has no environment template");
    }
    if (_links.CreateEnvironment) {
        _environment = _links.CreateEnvironment(_levelConfig.Environments().front());
    }
    SwitchEnvironment();
}

int Level::LevelBalanceIndex() const {
    if (_levelBalances.empty()) {
        throw std::out_of_range("Level: the level table is empty");
    }
    const int last = static_cast<int>(_levelBalances.size()) - 1;
    // With 10 rows, 12 gives 9 and -1 gives 0. The empty table is rejected above because last
    // would be -1, and clamp needs a lower bound that is not above the upper one.
    return std::clamp(_playerSave->GetCurrentLevel(), 0, last);
}

int Level::EnemyTowerHealth() const {
    return _levelConfig.GetConfigByGameLevel(_playerSave->GetCurrentLevel()).Health;
}

void Level::Start() {
    const Utility::RoundState state = _roundManager->CurrentRound().State();
    if (state != Utility::RoundState::None && state != Utility::RoundState::Ended) {
        return;
    }
    (void)_roundManager->InitNewRound();
    _roundManager->MarkReadyToStart();
    _eventBus->DispatchEvent(GameEvent::RoundReady);
}

void Level::Restart() {
    const int index = LevelBalanceIndex();
    _playersContainer->PreActivate(_levelBalances[static_cast<std::size_t>(index)], index,
                                   EnemyTowerHealth());
    (void)_roundManager->InitNewRound();
    _playersContainer->Restart();
    _roundManager->MarkReadyToStart();
    _eventBus->DispatchEvent(GameEvent::RoundReady);
}

void Level::StartBattle() {
    if (_roundManager->CurrentRound().State() != Utility::RoundState::ReadyToStart) {
        return;
    }
    if (_links.ResetRoundRewards) {
        _links.ResetRoundRewards();
    }
    if (_links.PutOwnedSkillsInPlay) {
        _links.PutOwnedSkillsInPlay();
    }
    // A win may have moved the saved level into another era since the last battle, so the
    // environment is chosen again.
    SwitchEnvironment();
    _roundManager->StartRound();
    _playersContainer->Activate();
}

void Level::Win() {
    EndBattle(true).Forget();
}

void Level::Lose() {
    EndBattle(false).Forget();
}

engine::Task<> Level::EndBattle(bool isWin) {
    if (IsRoundEnded()) {
        co_return;
    }
    // The token cancels the wait when the level is destroyed, so the rest does not run on a dead
    // object. A win at 0 ms and a loss at 400 ms both wait: the win resumes at 1000 ms and ends
    // the round, and the loss returns at 1400 ms.
    co_await engine::DelayMs(_runtime->Tasks(), kEndEnjoyExplosionMS, engine::Clock::Scaled,
                             _lifetime.Token());
    // The other tower may have fallen during the wait; only the first routine ends the round.
    if (IsRoundEnded()) {
        co_return;
    }
    // The level moves on before EndRound, so whatever runs from there already reads the next
    // level.
    if (isWin) {
        AdvanceLevel();
    }
    _roundManager->EndRound(isWin);
    PlayEndHaptic();
    _playersContainer->Deactivate();
}

bool Level::IsRoundEnded() const {
    return _roundManager->CurrentRound().State() == Utility::RoundState::Ended;
}

void Level::AdvanceLevel() {
    const int level = _playerSave->GetCurrentLevel();
    // Taken before the new level is stored; comparing it afterwards shows whether this win crossed
    // into another era. If it goes from 1 to 2, the flag is set and stays set until
    // SetIsActiveTransitionAge clears it.
    const int era = _playerSave->GetIndexEnvironmentView();
    _playerSave->SetCurrentLevel(level + 1);
    if (_playerSave->GetIndexEnvironmentView() != era) {
        _isActiveTransitionAge = true;
        if (_links.ResetCurrentTowerLevel) {
            _links.ResetCurrentTowerLevel();
        }
    }
}

void Level::SwitchEnvironment() const {
    if (Brimholds::EnvironmentSwitcher* environment = _environment.Get()) {
        environment->SwitchToIndex(_playerSave->GetIndexEnvironmentView());
    }
}

void Level::PlayEndHaptic() {
    if (HapticManager* haptics = HapticManager::Instance(*_runtime)) {
        haptics->PlayLightHaptic(engine::HapticPreset::LightImpact);
    }
}

}  // namespace Vesk
