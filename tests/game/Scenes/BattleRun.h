#pragma once
// The whole game scene running headless with a fixed frame and seed over a fresh data folder
// (optionally owning skills), its draws tapped by the autopilot (whenever the machine is free and
// the battle gold covers the price) and taken through the screens by taps and drags, as a player
// would: the lobby's battle button, the first cards of the unit pick and its continue, the end
// panel's continue, the chest's key, the unlock card, the era transition. Also used by the
// campaign benchmark, so it needs no test framework.

#include <algorithm>
#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/UiDriver.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/DrawMachine/Cell.h"
#include "game/DrawMachine/SpinMachine.h"
#include "game/Pool/PoolManager.h"
#include "game/Scenes/AutoPilot.h"
#include "game/Scenes/GameSession.h"
#include "game/Skills/ISkillSaver.h"
#include "game/UI/KeyLockElement.h"
#include "game/UI/Panels/PickUnitsPanel.h"
#include "game/UI/Panels/StartPanel.h"
#include "game/UI/Panels/UnitCardPick.h"
#include "game/UI/Panels/UnlockUnitCard.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace BattleTesting {

inline constexpr double kBattleFrame = 1.0 / 30.0;
// Far longer than any authored level lasts.
inline constexpr double kBattleTimeout = 900.0;
// Far longer than the screens between two battles take.
inline constexpr double kScreensTimeout = 60.0;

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
    // A fresh profile at the given saved level, owning the given skills; the first battle starts
    // unless asked to stay in the lobby.
    explicit BattleRun(std::uint64_t seed, int level = 0, double frame = kBattleFrame,
                       bool startBattle = true,
                       const std::vector<Vesk::Vesk_Brimholds::Skills::SkillSaveData>& owned = {})
        : BattleRun(seed, level, frame, std::nullopt, engine::AtomicFile::WriteAll, startBattle,
                    owned) {}
    // The profile in a folder the caller keeps, its save file written through the writer.
    BattleRun(std::uint64_t seed, const std::filesystem::path& dataFolder,
              engine::AtomicFile::ByteWriter saveWriter)
        : BattleRun(seed, 0, kBattleFrame, dataFolder, std::move(saveWriter), true, {}) {}

    BattleRun(std::uint64_t seed, int level, double frame,
              std::optional<std::filesystem::path> dataFolder,
              engine::AtomicFile::ByteWriter saveWriter, bool startBattle,
              const std::vector<Vesk::Vesk_Brimholds::Skills::SkillSaveData>& owned,
              std::shared_ptr<engine::AdsSdk> adsSdk = nullptr)
        : _app(frame, seed) {
        if (!dataFolder) {
            dataFolder = _scratch.emplace().Path();
        }
        Vesk::PoolManager::ClearPool();
        _runtime.Local<engine::AudioSystem>().LoadAssets(_resources);
        _session.emplace(_runtime, _resources, *dataFolder, std::move(saveWriter),
                         std::move(adsSdk));
        _session->SetUnattended(true);
        if (level != 0) {
            Project().Resolve<Vesk::Brimholds::Data::PlayerSave>().SetCurrentLevel(level);
        }
        if (!owned.empty()) {
            Project().Resolve<Vesk::Vesk_Brimholds::Skills::ISkillSaver>().SaveSkills(owned);
        }
        _session->LoadGameScene();
        auto& bus = Project().Resolve<Vesk::GlobalGameEventBus>();
        bus.SubscribeTo(Vesk::GameEvent::RoundEnded, engine::ListenerKey(this, 1),
                        [this](Vesk::GameEvent, const std::any& isWin) {
                            _ended = true;
                            _won = std::any_cast<bool>(isWin);
                        });
        bus.SubscribeTo(Vesk::GameEvent::RoundStarted, engine::ListenerKey(this, 0),
                        [this](Vesk::GameEvent, const std::any&) {
                            ++_battlesStarted;
                            _drawsAtStart = Pilot()->DrawTaps();
                        });
        // The autopilot draws; the screens are passed here, tap by tap.
        Pilot()->SetDuties(Vesk::Scenes::AutoPilot::kDraws);
        RecordDraws();
        // The scene goes live in the lobby; the battle button starts the first battle.
        _app.Step();
        if (startBattle) {
            StartFromLobby();
        }
    }
    BattleRun(const BattleRun&) = delete;
    BattleRun& operator=(const BattleRun&) = delete;
    ~BattleRun() {
        for (std::size_t i = 0; i < _reels.size(); ++i) {
            if (Vesk::DrawMechanic::Cell* reel = _reels[i].Get()) {
                reel->OnResult().RemoveListener(engine::ListenerKey(this, 2 + static_cast<int>(i)));
            }
        }
        auto& bus = Project().Resolve<Vesk::GlobalGameEventBus>();
        bus.UnsubscribeFrom(Vesk::GameEvent::RoundEnded, engine::ListenerKey(this, 1));
        bus.UnsubscribeFrom(Vesk::GameEvent::RoundStarted, engine::ListenerKey(this, 0));
        Vesk::PoolManager::ClearPool();
    }

    [[nodiscard]] engine::HeadlessApp& App() { return _app; }
    [[nodiscard]] engine::Runtime& Runtime() { return _runtime; }
    [[nodiscard]] engine::Scene& ActiveScene() { return *_runtime.Scenes().GetActiveScene(); }
    [[nodiscard]] engine::UiDriver& Ui() { return _ui; }
    [[nodiscard]] engine::Container& Project() { return _session->Project(); }
    [[nodiscard]] engine::Container& Scene() { return *_session->SceneContainer(); }
    [[nodiscard]] int SavedLevel() {
        return Project().Resolve<Vesk::Brimholds::Data::PlayerSave>().GetCurrentLevel();
    }
    [[nodiscard]] double GameTime() const { return _runtime.GetTime().TimeSinceStart(); }
    [[nodiscard]] int BattlesStarted() const { return _battlesStarted; }
    [[nodiscard]] Vesk::Scenes::AutoPilot* Pilot() const {
        return _runtime.Scenes().GetActiveScene()->FindObjectOfType<Vesk::Scenes::AutoPilot>();
    }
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

    // Plays the battle under way to its end, then takes the screens to the next one.
    BattleResult PlayBattle(double timeout = kBattleTimeout) {
        const BattleResult result = PlayToEnd(timeout);
        if (result.ended) {
            PassScreens();
            StartFromLobby();
        }
        return result;
    }
    // Plays the battle under way until its round ends; the screens after it are left as they are.
    BattleResult PlayToEnd(double timeout = kBattleTimeout) {
        BattleResult result;
        result.level = SavedLevel();
        _ended = false;
        const double start = GameTime();
        _app.RunUntil([this] { return _ended; }, timeout);
        result.draws = Pilot()->DrawTaps() - _drawsAtStart;
        result.ended = _ended;
        result.won = _won;
        result.gameSeconds = GameTime() - start;
        return result;
    }

    // True once the condition holds within the screens' time.
    bool WaitFor(const std::function<bool()>& condition) {
        return _app.RunUntil(condition, kScreensTimeout);
    }
    [[nodiscard]] bool Shows(std::string_view path) const {
        const engine::GameObject* node = _ui.Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // Continue on the end panel once it has come in, or on the era transition.
    void CloseEndPanel() {
        const auto ready = [this](std::string_view button) {
            return Shows(button) && _ui.Scale(button).x >= 1.0f;
        };
        WaitFor([&] {
            return ready(kWinContinue) || ready(kLoseContinue) || Shows(kTransitionContinue);
        });
        if (Shows(kTransitionContinue)) {
            _ui.Click(kTransitionContinue);
            return;
        }
        _ui.Click(ready(kWinContinue) ? kWinContinue : kLoseContinue);
    }
    // Drags the chest's key onto the lock once it can be dragged.
    void UnlockChest() {
        WaitFor([this] { return KeyLock() != nullptr && KeyLock()->IsActive(); });
        _ui.Drag(_ui.Center("UI/BattleEndReward/Dynamic/KeyLock/Key"),
                 _ui.Center("UI/BattleEndReward/Dynamic/KeyLock/Lock"), 6);
    }
    // Taps the unlock card whenever it comes up, until the lobby shows.
    void ReachLobby() {
        WaitFor([this] {
            if (const auto* card = Card(); card != nullptr && card->IsActive()) {
                _ui.Click(kUnlockCard);
            }
            return Lobby() != nullptr && Lobby()->IsShown() && Shows(kBattleButton);
        });
    }
    // The screens after a battle's end, up to the lobby.
    void PassScreens() {
        CloseEndPanel();
        if (!Shows(kTransitionContinue) && !(Lobby() != nullptr && Lobby()->IsShown())) {
            UnlockChest();
        }
        ReachLobby();
    }
    // The battle button once the lobby is up, then the unit pick; the next battle starts.
    void StartFromLobby() {
        ReachLobby();
        const int started = _battlesStarted;
        WaitFor([this] { return _ui.Scale(kBattleButton).x >= 1.0f; });
        _ui.Click(kBattleButton);
        PickAndContinue();
        WaitFor([this, started] { return _battlesStarted > started; });
    }
    // Once the pick is up (after any advertisement): the first cards shown, as many as a battle
    // needs and no others, then continue.
    void PickAndContinue() {
        WaitFor([this] { return Pick() != nullptr && Pick()->IsShown(); });
        const int wanted =
            Project().Resolve<Vesk::Brimholds::Data::GameBalance>().RequiredQuantity();
        int shown = 0;
        for (const engine::Ref<Vesk::Brimholds::UI::UnitCardPick>& card : Pick()->Cards()) {
            if (card && card->GetGameObject().ActiveInHierarchy() &&
                card->IsSelect() != (shown++ < wanted)) {
                _ui.Click(card->GetGameObject());
            }
        }
        _ui.Click(kPickContinue);
    }

    static constexpr std::string_view kWinContinue = "UI/Win/Dynamic/Continue";
    static constexpr std::string_view kLoseContinue = "UI/Lose/Dynamic/Continue";
    static constexpr std::string_view kTransitionContinue = "UI/TransitionAge/Dynamic/Continue";
    static constexpr std::string_view kUnlockCard = "UI/BattleEndReward/Dynamic/UnlockCard";
    static constexpr std::string_view kBattleButton = "UI/Start/Dynamic/BattleButton";
    static constexpr std::string_view kPickContinue = "UI/PickUnits/Dynamic/Continue";

private:
    void RecordDraws() {
        Vesk::DrawMechanic::SpinMachine* machine = nullptr;
        for (std::size_t r = 0; r < ActiveScene().RootCount() && machine == nullptr; ++r) {
            const auto found =
                ActiveScene().Root(r).GetComponentsInChildren<Vesk::DrawMechanic::SpinMachine>(
                    true);
            machine = found.empty() ? nullptr : found.front();
        }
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
    [[nodiscard]] Vesk::KeyLockElement* KeyLock() const {
        return _runtime.Scenes().GetActiveScene()->FindObjectOfType<Vesk::KeyLockElement>();
    }
    [[nodiscard]] Vesk::Brimholds::UI::UnlockUnitCard* Card() const {
        engine::GameObject* card = _ui.Find(kUnlockCard);
        return card != nullptr ? card->GetComponent<Vesk::Brimholds::UI::UnlockUnitCard>()
                               : nullptr;
    }
    [[nodiscard]] Vesk::Brimholds::UI::StartPanel* Lobby() const {
        engine::GameObject* start = _ui.Find("UI/Start");
        return start != nullptr ? start->GetComponent<Vesk::Brimholds::UI::StartPanel>() : nullptr;
    }

    [[nodiscard]] Vesk::Brimholds::UI::PickUnitsPanel* Pick() const {
        engine::GameObject* pick = _ui.Find("UI/PickUnits");
        return pick != nullptr ? pick->GetComponent<Vesk::Brimholds::UI::PickUnitsPanel>()
                               : nullptr;
    }

    engine::HeadlessApp _app;
    engine::Runtime& _runtime = _app.GetRuntime();
    engine::Resources _resources;
    std::optional<ScratchFolder> _scratch;
    std::optional<Vesk::Scenes::GameSession> _session;
    engine::UiDriver _ui{_app};
    bool _ended = false;
    bool _won = false;
    int _battlesStarted = 0;
    int _drawsAtStart = 0;
    std::vector<engine::Ref<Vesk::DrawMechanic::Cell>> _reels;
    std::vector<std::vector<std::string>> _reelResults;
};

}  // namespace BattleTesting
