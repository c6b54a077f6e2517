#pragma once
// The enemy side: the enemy tower and the level's wave loop. Each wave is sent 0.5 s after the
// previous one is ready (its delay ran out on a timer, or all its units were killed), with level-0
// stats scaled by the difficulty; the loop stops sending once either tower has fallen.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "game/Configs/Level/LevelBalanceData.h"
#include "game/Players/IEnemyWaves.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk {

class GlobalGameEventBus;
class HealthBarsContainer;
class ISelectedSkills;
class MainTower;
class Unit;
class UnitConfig;

class EnemyAI final : public IEnemyWaves {
public:
    static constexpr double kSafeTimeAfterNonTimerSpawn = 0.5;
    static constexpr engine::Colour kEnemyColor{1.0f, 0.0f, 0.0f, 1.0f};

    // The pooled unit template of a unit type.
    using UnitTemplates = std::function<const Unit&(const UnitConfig&)>;
    // The enemy stat multiplier, read once per wave entry.
    using DifficultyModifier = std::function<float()>;

    // nextEnemyWaveOnTimer: whether a wave's DelayStart also brings the next wave.
    EnemyAI(std::shared_ptr<GlobalGameEventBus> eventBus, bool nextEnemyWaveOnTimer,
            DifficultyModifier difficultyModifier, UnitTemplates unitTemplates);
    EnemyAI(const EnemyAI&) = delete;
    EnemyAI& operator=(const EnemyAI&) = delete;
    ~EnemyAI();

    // Scene start: the red tower with health, facing the blue one; skillsManager may be null.
    void Init(engine::Ref<MainTower> mainTowerRed, engine::Ref<MainTower> mainTowerBlue,
              LevelBalanceData balanceConfig, int health,
              std::shared_ptr<ISelectedSkills> skillsManager,
              engine::Ref<HealthBarsContainer> healthBarsContainer);
    // The red bar.
    void InitHealthBar();
    // Full health, a fresh bar, the intact look and no waves sent.
    void RestartTower();
    // The level's tower health again and the intact look.
    void PreActivate();
    // The waves of the battle to come and its level index; health is the enemy tower's.
    void SetLevelBalance(LevelBalanceData levelLevelBalance, int indexLevel, int health);
    // Shows the bar and starts the wave loop (not awaited).
    void Activate();
    // Cancels the wave loop.
    void Deactivate();
    void Dispose();

    // Queries.
    [[nodiscard]] int WavesCount() const override {
        return static_cast<int>(_balanceConfig.EnemiesWaves.size());
    }
    // Waves sent in this battle; kept after it ends.
    [[nodiscard]] int CurrentWave() const override { return _counterWaves; }
    [[nodiscard]] int CurrentLevelIndex() const { return _currentLevelIndex; }
    // Splits on "\r\n", "\r" and "\n"; empty lines are dropped when asked.
    [[nodiscard]] static std::vector<std::string> GetLines(std::string_view str,
                                                           bool removeEmptyLines);

private:
    engine::Task<> SpawnUnits(engine::CancellationToken token);
    void SpawnWave(const EnemiesWave& wave);
    [[nodiscard]] bool IsBattleOver() const;
    [[nodiscard]] bool IsWaveCleared() const;

    std::shared_ptr<GlobalGameEventBus> _eventBus;
    bool _nextEnemyWaveOnTimer;
    DifficultyModifier _difficultyModifier;
    UnitTemplates _unitTemplates;

    engine::Ref<MainTower> _mainTowerRed;
    engine::Ref<MainTower> _mainTowerBlue;
    engine::Ref<HealthBarsContainer> _healthBarsContainer;
    LevelBalanceData _balanceConfig;
    int _currentLevelIndex = 0;
    int _towerHealth = 0;

    engine::CancellationTokenSource _cts;
    int _counterWaves = 0;
    float _delayForNextWave = 0.0f;
};

}  // namespace Vesk
