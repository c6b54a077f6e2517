#pragma once
// Both sides on the tower field: the real towers, an enemy side with a level of timer waves of
// the fixture's unit, the player side, the container with a coin template, and recorders for the
// wave events (with their game time), the gold paid and the level's win and loss.

#include "../Tower/TowerFixture.h"

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/GoldInBattle/GoldItem.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/Player.h"
#include "game/Players/PlayersContainer.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace SidesTesting {

inline constexpr float kDelayStart = 10.0f;
// Far more than the waves deal in a test.
inline constexpr float kPlayerTowerHealth = 1.0e7f;

struct WaveEvent {
    double time = 0.0;
    std::int32_t count = 0;
};

class SidesFixture : public TowerTesting::TowerFixture {
protected:
    SidesFixture() {
        _config = std::make_shared<Vesk::UnitConfig>(Vesk::UnitConfig::FromJson(
            engine::JsonReader(TowerTesting::UnitJson(), "units/Test.json")));
        _bus->SubscribeTo(Vesk::GameEvent::RoundEnemyWaveSpawned, engine::ListenerKey(this, 1),
                          [this](Vesk::GameEvent, const std::any& count) {
                              _spawned.push_back({Now(), std::any_cast<std::int32_t>(count)});
                          });
        _bus->SubscribeTo(Vesk::GameEvent::RoundEnemyWaveReady, engine::ListenerKey(this, 2),
                          [this](Vesk::GameEvent, const std::any&) { _ready.push_back(Now()); });

        _coinTemplate = _runtime.CreateTemplate("GoldCoin");
        _coinTemplate->AddComponent<Vesk::GoldItem>();
        _container = &_scene->CreateObject("Players").AddComponent<Vesk::PlayersContainer>();
        _container->SetTowers(engine::Ref<Vesk::MainTower>(_player.tower),
                              engine::Ref<Vesk::MainTower>(_enemy.tower));
        _container->SetGoldItem(
            engine::Ref<Vesk::GoldItem>(_coinTemplate->GetComponent<Vesk::GoldItem>()));
    }

    // The container over sides made now; waves run on a timer unless told otherwise.
    void MakeSides(int waves = 3, bool onTimer = true, int unitsPerWave = 1) {
        const auto templates = [this](const Vesk::UnitConfig&) -> const Vesk::Unit& {
            return UnitTemplate();
        };
        _enemyAI = std::make_shared<Vesk::EnemyAI>(
            _bus, onTimer, [this] { return _modifier; }, templates);
        _playerSide = std::make_shared<Vesk::Player>(
            [] {
                return std::pair{kPlayerTowerHealth, 0.0f};
            },
            templates, nullptr);
        Vesk::PlayersContainerLinks links;
        links.Win = [this] { ++_wins; };
        links.Lose = [this] { ++_losses; };
        links.AddGold = [this](std::int32_t amount) { _gold.push_back(amount); };
        links.EnabledObjectSkillFeedback = [this](bool reset) { _feedback.push_back(reset); };
        _container->Construct(_enemyAI, _playerSide, _bus, _skills, {}, std::move(links));
        _container->Init(Level(waves, unitsPerWave), TowerTesting::kTowerHealth);
    }

    [[nodiscard]] Vesk::LevelBalanceData Level(int waves, int unitsPerWave) const {
        Vesk::LevelBalanceData level;
        for (int i = 0; i < waves; ++i) {
            level.EnemiesWaves.emplace_back(
                std::vector{Vesk::EnemiesWavePropirty(_config, unitsPerWave)}, kDelayStart);
        }
        return level;
    }

    // Activates the battle and takes its start as time 0.
    void StartBattle() {
        _start = _runtime.GetTime().TimeSinceStart();
        _container->Activate();
    }
    [[nodiscard]] double Now() const { return _runtime.GetTime().TimeSinceStart() - _start; }
    void RunUntil(double seconds) {
        while (Now() < seconds - 1e-9) {
            Step();
        }
    }
    void KillAll(Vesk::MainTower& tower) {
        const std::vector<engine::Ref<Vesk::Unit>> units = tower.Units().All();
        for (const engine::Ref<Vesk::Unit>& unit : units) {
            unit->Damagable()->TakeDamage(1.0e9f, std::nullopt, std::nullopt);
        }
    }

    std::shared_ptr<Vesk::GlobalGameEventBus> _bus = std::make_shared<Vesk::GlobalGameEventBus>();
    std::shared_ptr<Vesk::UnitConfig> _config;
    std::unique_ptr<engine::GameObject> _coinTemplate;
    Vesk::PlayersContainer* _container = nullptr;
    std::shared_ptr<Vesk::EnemyAI> _enemyAI;
    std::shared_ptr<Vesk::Player> _playerSide;
    float _modifier = 1.0f;
    double _start = 0.0;

    std::vector<WaveEvent> _spawned;
    std::vector<double> _ready;
    std::vector<std::int32_t> _gold;
    std::vector<bool> _feedback;
    int _wins = 0;
    int _losses = 0;
};

}  // namespace SidesTesting
