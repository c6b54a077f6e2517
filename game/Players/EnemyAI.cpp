/*
 * Sets up the red tower and sends its waves from a coroutine. Init must come first, since the
 * other tower methods dereference the red tower; SetLevelBalance then supplies waves and health,
 * PreActivate applies the health and Activate starts the loop. The loop shares its wave counter
 * with RestartTower, and cancelling the one token source is how a battle is stopped from outside.
 */
#include "game/Players/EnemyAI.h"

#include "engine/async/Delay.h"
#include "engine/async/FrameWait.h"
#include "engine/async/WhenAny.h"
#include "engine/core/Runtime.h"
#include "game/Tower/MainTower.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Unit/IHealth.h"
#include "game/Unit/UnitConfig.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <utility>

namespace Vesk {

namespace {

// A tower that is gone or has no health object counts as fallen, as does one at exactly zero
// health.
bool HasFallen(const engine::Ref<MainTower>& tower) {
    const MainTower* standing = tower.Get();
    if (standing == nullptr) {
        return true;
    }
    const engine::Ref<IHealth> health = standing->Health();
    return health.Get() == nullptr || health->CurrentHealth() <= 0.0f;
}

}  // namespace

EnemyAI::EnemyAI(std::shared_ptr<GlobalGameEventBus> eventBus, bool nextEnemyWaveOnTimer,
                 DifficultyModifier difficultyModifier, UnitTemplates unitTemplates)
    : _eventBus(std::move(eventBus)),
      _nextEnemyWaveOnTimer(nextEnemyWaveOnTimer),
      _difficultyModifier(std::move(difficultyModifier)),
      _unitTemplates(std::move(unitTemplates)) {}

EnemyAI::~EnemyAI() {
    Dispose();
}

void EnemyAI::Init(engine::Ref<MainTower> mainTowerRed, engine::Ref<MainTower> mainTowerBlue,
                   LevelBalanceData balanceConfig, int health,
                   std::shared_ptr<ISelectedSkills> skillsManager,
                   engine::Ref<HealthBarsContainer> healthBarsContainer) {
    _cts.Cancel();
    _cts = engine::CancellationTokenSource();
    _mainTowerRed = std::move(mainTowerRed);
    _mainTowerBlue = std::move(mainTowerBlue);
    _balanceConfig = std::move(balanceConfig);
    _towerHealth = health;
    _healthBarsContainer = std::move(healthBarsContainer);
    MainTower& tower = *_mainTowerRed;
    tower.Init(health, PlayerType::Red, _mainTowerBlue, std::move(skillsManager));
    tower.InitTowerViewer(0);
    tower.SetHealth(static_cast<float>(health), 0.0f);
    tower.SetHeathBarContainer(_healthBarsContainer);
}

void EnemyAI::InitHealthBar() {
    _mainTowerRed->InitHealthbar(false);
}

// Activate does not reset the counter, so without the reset here the next battle would go on from
// the old wave number, or send nothing if all had gone out.
void EnemyAI::RestartTower() {
    _mainTowerRed->Restart();
    InitHealthBar();
    _mainTowerRed->InitTowerViewer(0);
    _counterWaves = 0;
}

// Uses the health stored by SetLevelBalance, so that call comes first. The zero is the
// regeneration.
void EnemyAI::PreActivate() {
    _mainTowerRed->SetHealth(static_cast<float>(_towerHealth), 0.0f);
    _mainTowerRed->Prepare();
}

void EnemyAI::SetLevelBalance(LevelBalanceData levelLevelBalance, int indexLevel, int health) {
    _balanceConfig = std::move(levelLevelBalance);
    _currentLevelIndex = indexLevel;
    _towerHealth = health;
}

// Cancelling first keeps a second call from leaving two loops on one counter. After Deactivate
// without RestartTower, sending resumes with the next unsent wave.
void EnemyAI::Activate() {
    _mainTowerRed->HealthBarVisible(true);
    _cts.Cancel();
    _cts = engine::CancellationTokenSource();
    SpawnUnits(_cts.Token()).Forget();
}

void EnemyAI::Deactivate() {
    _cts.Cancel();
}

void EnemyAI::Dispose() {
    _cts.Cancel();
}

// The text after the last break is flushed too: "a\r\n\nb" gives a, an empty line and b, or only a
// and b with removal on. Empty input gives one empty line unless removed.
std::vector<std::string> EnemyAI::GetLines(std::string_view str, bool removeEmptyLines) {
    std::vector<std::string> lines;
    std::string line;
    const auto flush = [&] {
        if (!removeEmptyLines || !line.empty()) {
            lines.push_back(line);
        }
        line.clear();
    };
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (str[i] == '\r' || str[i] == '\n') {
            if (str[i] == '\r' && i + 1 < str.size() && str[i + 1] == '\n') {
                ++i;
            }
            flush();
        } else {
            line += str[i];
        }
    }
    flush();
    return lines;
}

engine::Task<> EnemyAI::SpawnUnits(engine::CancellationToken token) {
    engine::Scheduler& scheduler = _mainTowerRed->GetRuntime().Tasks();
    while (_counterWaves < WavesCount()) {
        co_await engine::Delay(scheduler, kSafeTimeAfterNonTimerSpawn, engine::Clock::Scaled,
                               token);
        if (IsBattleOver()) {
            co_return;
        }
        const EnemiesWave& wave =
            _balanceConfig.EnemiesWaves[static_cast<std::size_t>(_counterWaves)];
        // Copied out before the loop suspends, because SetLevelBalance can replace the level data
        // that the wave reference points into.
        _delayForNextWave = wave.DelayStart();
        SpawnWave(wave);
        ++_counterWaves;
        // Sent after the increment, so the first wave is reported as 1.
        _eventBus->DispatchEvent(GameEvent::RoundEnemyWaveSpawned, std::int32_t{_counterWaves});
        if (_nextEnemyWaveOnTimer) {
            // Whichever comes first ends the wait: with a delay of 10 s and all units dead after 4
            // s, the next wave goes out at about 4.5 s.
            co_await engine::WhenAny(
                engine::Delay(scheduler, _delayForNextWave, engine::Clock::Scaled, token),
                engine::WaitUntil(
                    scheduler, [this] { return IsWaveCleared(); }, token));
        } else {
            co_await engine::WaitUntil(
                scheduler, [this] { return IsWaveCleared(); }, token);
        }
        // The wave under way still ends after a fall; only the next one is not sent.
        _eventBus->DispatchEvent(GameEvent::RoundEnemyWaveReady);
    }
    co_await engine::WaitUntil(
        scheduler, [this] { return IsWaveCleared(); }, token);
}

void EnemyAI::SpawnWave(const EnemiesWave& wave) {
    for (const EnemiesWavePropirty& entry : wave.Propirties()) {
        const UnitConfig& config = *entry.UnitConfig();
        // A copy, so scaling leaves the shared config unchanged: with a modifier of 1.5, 100
        // health becomes 150. Stats() needs at least one entry.
        Brimholds::Data::UnitStats stats = config.Stats()[0];
        const float modifier = _difficultyModifier();
        stats.AttackSpeed *= modifier;
        stats.Health *= modifier;
        stats.Damage *= modifier;
        _mainTowerRed->SpawnUnit(_unitTemplates(config), entry.Count(), stats, kEnemyColor, false);
    }
}

bool EnemyAI::IsBattleOver() const {
    return HasFallen(_mainTowerRed) || HasFallen(_mainTowerBlue);
}

bool EnemyAI::IsWaveCleared() const {
    return _mainTowerRed.Get() == nullptr || _mainTowerRed->Units().empty();
}

}  // namespace Vesk
