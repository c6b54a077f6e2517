#pragma once
// The whole game scene running headless with a fixed frame and seed over a fresh data folder
// (optionally owning skills), played by the launcher's own drawing: whenever the machine is free
// and the battle gold covers the price.
// Also used by the campaign benchmark, so it needs no test framework.

#include <algorithm>
#include <any>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Pool/PoolManager.h"
#include "game/Scenes/GameSession.h"
#include "game/Scenes/QuickBattle.h"
#include "game/Skills/ISkillSaver.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace BattleTesting {

inline constexpr double kBattleFrame = 1.0 / 30.0;
// Far longer than any authored level lasts.
inline constexpr double kBattleTimeout = 900.0;

struct BattleResult {
    bool ended = false;
    bool won = false;
    int level = 0;
    int draws = 0;
    // Seconds of game time from the battle's start to RoundEnded.
    double gameSeconds = 0.0;
};

// A folder under the system's temporary folder, removed again at the end.
class ScratchFolder {
public:
    ScratchFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("brimholds-battle-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(_path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

class BattleRun {
public:
    // A fresh profile at the given saved level, owning the given skills.
    explicit BattleRun(std::uint64_t seed, int level = 0, double frame = kBattleFrame,
                       const std::vector<Vesk::Vesk_Brimholds::Skills::SkillSaveData>& owned = {})
        : _app(frame, seed) {
        Vesk::PoolManager::ClearPool();
        _runtime.Local<engine::AudioSystem>().LoadAssets(_resources);
        _session.emplace(_runtime, _resources, _folder.Path());
        if (level != 0) {
            Project().Resolve<Vesk::Brimholds::Data::PlayerSave>().SetCurrentLevel(level);
        }
        if (!owned.empty()) {
            Project().Resolve<Vesk::Vesk_Brimholds::Skills::ISkillSaver>().SaveSkills(owned);
        }
        _session->LoadGameScene();
        Project().Resolve<Vesk::GlobalGameEventBus>().SubscribeTo(
            Vesk::GameEvent::RoundEnded, engine::ListenerKey(this, 1),
            [this](Vesk::GameEvent, const std::any& isWin) {
                _ended = true;
                _won = std::any_cast<bool>(isWin);
            });
        _session->GameScene()->FindObjectOfType<Vesk::Scenes::QuickBattle>()->SetAutoDraw(true);
        // The scene goes live and its first battle starts.
        _app.Step();
    }
    BattleRun(const BattleRun&) = delete;
    BattleRun& operator=(const BattleRun&) = delete;
    ~BattleRun() {
        Project().Resolve<Vesk::GlobalGameEventBus>().UnsubscribeFrom(Vesk::GameEvent::RoundEnded,
                                                                      engine::ListenerKey(this, 1));
        Vesk::PoolManager::ClearPool();
    }

    [[nodiscard]] engine::Runtime& Runtime() { return _runtime; }
    [[nodiscard]] engine::HeadlessApp& App() { return _app; }
    [[nodiscard]] engine::Container& Project() { return _session->Project(); }
    [[nodiscard]] engine::Container& Scene() { return *_session->SceneContainer(); }
    [[nodiscard]] int SavedLevel() {
        return Project().Resolve<Vesk::Brimholds::Data::PlayerSave>().GetCurrentLevel();
    }
    [[nodiscard]] double GameTime() const { return _runtime.GetTime().TimeSinceStart(); }

    // Plays the battle under way to its end, then waits for the next one to start.
    BattleResult PlayBattle(double timeout = kBattleTimeout) {
        BattleResult result;
        result.level = SavedLevel();
        _ended = false;
        const double start = GameTime();
        _app.RunUntil([this] { return _ended; }, timeout);
        result.draws = Find()->AutoDraws();
        result.ended = _ended;
        result.won = _won;
        result.gameSeconds = GameTime() - start;
        const int started = Find()->BattlesStarted();
        _app.RunUntil([this, started] { return Find()->BattlesStarted() > started; },
                      Vesk::Scenes::QuickBattle::kNextBattleDelay * 2.0);
        return result;
    }

private:
    [[nodiscard]] Vesk::Scenes::QuickBattle* Find() const {
        return _runtime.Scenes().GetActiveScene()->FindObjectOfType<Vesk::Scenes::QuickBattle>();
    }

    engine::HeadlessApp _app;
    engine::Runtime& _runtime = _app.GetRuntime();
    engine::Resources _resources;
    ScratchFolder _folder;
    std::optional<Vesk::Scenes::GameSession> _session;
    bool _ended = false;
    bool _won = false;
};

}  // namespace BattleTesting
