#pragma once
// The whole game scene running headless with a fixed frame and seed over a fresh data folder,
// played by the launcher's own drawing: whenever the machine is free and the battle gold covers
// the price.
// Also used by the campaign benchmark, so it needs no test framework.

#include <algorithm>
#include <any>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/DrawMachine/Cell.h"
#include "game/Pool/PoolManager.h"
#include "game/Scenes/GameSession.h"
#include "game/Scenes/QuickBattle.h"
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
    // A fresh profile at the given saved level.
    explicit BattleRun(std::uint64_t seed, int level = 0, double frame = kBattleFrame)
        : BattleRun(seed, level, frame, std::nullopt, engine::AtomicFile::WriteAll) {}
    // The profile in a folder the caller keeps, its save file written through the writer.
    BattleRun(std::uint64_t seed, const std::filesystem::path& dataFolder,
              engine::AtomicFile::ByteWriter saveWriter)
        : BattleRun(seed, 0, kBattleFrame, dataFolder, std::move(saveWriter)) {}

    BattleRun(std::uint64_t seed, int level, double frame,
              std::optional<std::filesystem::path> dataFolder,
              engine::AtomicFile::ByteWriter saveWriter)
        : _app(frame, seed) {
        if (!dataFolder) {
            dataFolder = _scratch.emplace().Path();
        }
        Vesk::PoolManager::ClearPool();
        _runtime.Local<engine::AudioSystem>().LoadAssets(_resources);
        _session.emplace(_runtime, _resources, *dataFolder, std::move(saveWriter));
        _session->SetUnattended(true);
        if (level != 0) {
            Project().Resolve<Vesk::Brimholds::Data::PlayerSave>().SetCurrentLevel(level);
        }
        _session->LoadGameScene();
        Project().Resolve<Vesk::GlobalGameEventBus>().SubscribeTo(
            Vesk::GameEvent::RoundEnded, engine::ListenerKey(this, 1),
            [this](Vesk::GameEvent, const std::any& isWin) {
                _ended = true;
                _won = std::any_cast<bool>(isWin);
            });
        RecordDraws();
        // The scene goes live and its first battle starts.
        _app.Step();
    }
    BattleRun(const BattleRun&) = delete;
    BattleRun& operator=(const BattleRun&) = delete;
    ~BattleRun() {
        for (std::size_t i = 0; i < _reels.size(); ++i) {
            if (Vesk::DrawMechanic::Cell* reel = _reels[i].Get()) {
                reel->OnResult().RemoveListener(engine::ListenerKey(this, 2 + static_cast<int>(i)));
            }
        }
        Project().Resolve<Vesk::GlobalGameEventBus>().UnsubscribeFrom(Vesk::GameEvent::RoundEnded,
                                                                      engine::ListenerKey(this, 1));
        Vesk::PoolManager::ClearPool();
    }

    [[nodiscard]] engine::Runtime& Runtime() { return _runtime; }
    [[nodiscard]] engine::HeadlessApp& App() { return _app; }
    [[nodiscard]] engine::Scene& ActiveScene() { return *_runtime.Scenes().GetActiveScene(); }
    [[nodiscard]] engine::Container& Project() { return _session->Project(); }
    [[nodiscard]] engine::Container& Scene() { return *_session->SceneContainer(); }
    [[nodiscard]] int SavedLevel() {
        return Project().Resolve<Vesk::Brimholds::Data::PlayerSave>().GetCurrentLevel();
    }
    [[nodiscard]] double GameTime() const { return _runtime.GetTime().TimeSinceStart(); }
    [[nodiscard]] int BattlesStarted() const { return Find()->BattlesStarted(); }
    // Per reel, the entry names it stopped on, in order, over the whole run.
    [[nodiscard]] const std::vector<std::vector<std::string>>& ReelResults() const {
        return _reelResults;
    }

    // Steps until every reel has stopped the given number of times; false on a timeout.
    bool RunUntilDraws(std::size_t draws, double timeout = kBattleTimeout) {
        return _app.RunUntil(
            [this, draws] {
                return std::ranges::all_of(
                    _reelResults, [draws](const auto& results) { return results.size() >= draws; });
            },
            timeout);
    }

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
    void RecordDraws() {
        Vesk::DrawMechanic::SpinMachine* machine = Find()->DrawMachine();
        const auto reels =
            machine->GetGameObject().GetComponentsInChildren<Vesk::DrawMechanic::Cell>(true);
        _reelResults.resize(reels.size());
        for (std::size_t i = 0; i < reels.size(); ++i) {
            _reels.emplace_back(reels[i]);
            reels[i]->OnResult().AddListener(
                engine::ListenerKey(this, 2 + static_cast<int>(i)),
                [this, i](Vesk::DrawMechanic::Cell& reel) {
                    _reelResults[i].push_back(reel.CurrentSlot()->Config()->Name());
                });
        }
    }

    [[nodiscard]] Vesk::Scenes::QuickBattle* Find() const {
        return _runtime.Scenes().GetActiveScene()->FindObjectOfType<Vesk::Scenes::QuickBattle>();
    }

    engine::HeadlessApp _app;
    engine::Runtime& _runtime = _app.GetRuntime();
    engine::Resources _resources;
    std::optional<ScratchFolder> _scratch;
    std::optional<Vesk::Scenes::GameSession> _session;
    bool _ended = false;
    bool _won = false;
    std::vector<engine::Ref<Vesk::DrawMechanic::Cell>> _reels;
    std::vector<std::vector<std::string>> _reelResults;
};

}  // namespace BattleTesting
