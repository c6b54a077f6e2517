#pragma once
// The level flow over real sides: the sides fixture's towers and container, a player profile over
// a temporary save file, the round manager with recording analytics, and a journal of what the
// level set in motion (bus news and calls to the services it links to), in order.

#include "../Players/SidesFixture.h"
#include "../Round/RoundFixture.h"

#include <nlohmann/json.hpp>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Configs/GameBalance.h"
#include "game/Configs/Level/LevelVisualConfig.h"
#include "game/Data/ProfileWorld.h"
#include "game/Data/RoundDataManager.h"
#include "game/Level/EnvironmentSwitcher.h"
#include "game/Level/Level.h"
#include "game/Saves/SaveFolder.h"
#include "game/Utility/RoundState.h"

namespace level_testing {

using Vesk::GameEvent;
using Vesk::Utility::RoundState;

class LevelFixture : public SidesTesting::SidesFixture {
protected:
    LevelFixture() {
        MakeSides(3);
        // As after a finished battle: neither tower takes units until the next one starts.
        _player.tower->SetIsCanRegisterUnits(false);
        _enemy.tower->SetIsCanRegisterUnits(false);

        Vesk::PlayersContainerLinks links;
        links.Win = [this] { level->Win(); };
        links.Lose = [this] { level->Lose(); };
        _container->Construct(_enemyAI, _playerSide, _bus, _skills, {}, std::move(links));

        for (const GameEvent e :
             {GameEvent::RoundReady, GameEvent::RoundStarted, GameEvent::RoundEnded}) {
            _bus->SubscribeTo(
                e, engine::ListenerKey(this, 100 + static_cast<std::uintptr_t>(e)),
                [this](GameEvent raised, const std::any& param) { Note(raised, param); });
        }
        level->Construct(_bus, profile, engine::Ref<Vesk::PlayersContainer>(_container),
                         roundManager, Links());
    }

    // Environment templates "Field" and "Unused"; one enemy tower row per health given.
    static Vesk::LevelVisualConfig VisualConfig(const std::vector<int>& towerHealths) {
        nlohmann::json towers = nlohmann::json::array();
        for (const int health : towerHealths) {
            towers.push_back({{"Health", health}});
        }
        const nlohmann::json json = {{"Environments", {"Field", "Unused"}},
                                     {"EnemyTowers", towers}};
        return Vesk::LevelVisualConfig::FromJson(engine::JsonReader(json, "LevelVisual.json"));
    }

    // The level over levels of 1, 2, ... waves, at the given saved level index.
    void InitLevel(int savedLevel, int levels = 3, const std::vector<int>& towerHealths = {300}) {
        profile->SetCurrentLevel(savedLevel);
        std::vector<Vesk::LevelBalanceData> table;
        for (int i = 0; i < levels; ++i) {
            table.push_back(Level(i + 1, 1));
        }
        level->Init(VisualConfig(towerHealths), std::move(table));
    }

    // Restart and StartBattle from a fresh level; the journal starts empty afterwards.
    void BeginBattle(int savedLevel) {
        InitLevel(savedLevel);
        level->Restart();
        level->StartBattle();
        journal.clear();
        roundEnds.clear();
    }

    void Fell(Vesk::MainTower& tower) { Hit(tower, 1.0e9f); }

    // Steps until the round has ended, at most the given frames; returns the frames stepped.
    int StepUntilEnded(int maxFrames = 200) {
        int frames = 0;
        while (roundEnds.empty() && frames < maxFrames) {
            Step();
            ++frames;
        }
        return frames;
    }

    [[nodiscard]] RoundState State() const { return roundManager->CurrentRound().State(); }

    Vesk::Level::Links Links() {
        Vesk::Level::Links links;
        links.ResetRoundRewards = [this] { journal.emplace_back("ResetRoundRewards"); };
        links.PutOwnedSkillsInPlay = [this] { journal.emplace_back("PutOwnedSkillsInPlay"); };
        links.ResetCurrentTowerLevel = [this] { ++towerLevelResets; };
        links.CreateEnvironment = [this](const std::string& templ) {
            environments.push_back(templ);
            engine::GameObject& made = _scene->CreateObject(templ);
            return engine::Ref<Vesk::Brimholds::EnvironmentSwitcher>(
                made.AddComponent<Vesk::Brimholds::EnvironmentSwitcher>());
        };
        return links;
    }

    void Note(GameEvent e, const std::any& param) {
        switch (e) {
            case GameEvent::RoundReady:
                journal.emplace_back("RoundReady");
                break;
            case GameEvent::RoundStarted:
                journal.emplace_back(_enemy.tower->IsCanRegisterUnits() ? "RoundStarted(active)"
                                                                        : "RoundStarted");
                break;
            default:
                journal.emplace_back("RoundEnded");
                roundEnds.push_back(std::any_cast<bool>(param));
                break;
        }
    }

    saves_testing::SaveFolder folder;
    profile_testing::ProfileWorld world{folder};
    std::shared_ptr<Vesk::Brimholds::Data::PlayerSave> profile = world.MakeProfile();
    std::shared_ptr<const Vesk::Brimholds::Data::GameBalance> balance =
        Vesk::Brimholds::Data::GameBalance::Load(world.cache);
    std::shared_ptr<round_testing::RecordingAnalytics> analytics =
        std::make_shared<round_testing::RecordingAnalytics>();
    std::shared_ptr<Vesk::Utility::RoundDataManager> roundManager =
        std::make_shared<Vesk::Utility::RoundDataManager>(
            _runtime,
            Vesk::Utility::RoundDataManager::Dependencies{_bus, balance, profile, analytics});
    std::shared_ptr<Vesk::Level> level = std::make_shared<Vesk::Level>(_runtime);

    std::vector<std::string> journal;
    std::vector<bool> roundEnds;
    std::vector<std::string> environments;
    int towerLevelResets = 0;
};

}  // namespace level_testing
