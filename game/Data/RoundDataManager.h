#pragma once
// The run's round state: drives each round's record through its states, announces RoundStarted,
// RoundPauseSet and RoundEnded on the game bus, reports analytics progression (start, complete,
// fail), keeps the battle gold and runs the optional in-battle experience loop (scaled time).

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "game/Analytics/IAnalytics.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/TypeTriggerUpgrade.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundData.h"
#include "game/Utility/RoundDataManagerBase.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Vesk::Utility {

class RoundDataManager final : public RoundDataManagerBase<RoundData> {
public:
    // Experience shown per second of scaled time while it catches up with Exp.
    static constexpr float kProgressSpeed = 30.0f;

    struct Dependencies {
        std::shared_ptr<GlobalGameEventBus> EventBus;
        std::shared_ptr<const Brimholds::Data::GameBalance> Balance;
        std::shared_ptr<const Brimholds::Data::PlayerSave> PlayerSave;
        std::shared_ptr<Analytics::IAnalytics> Analytics;
    };

    // The runtime (clock and scheduler of the experience loop) must outlive the manager. Throws
    // ArgumentNullError naming a missing dependency ("eventBus", "balance", "playerSave",
    // "analytics").
    RoundDataManager(engine::Runtime& runtime, Dependencies dependencies);
    ~RoundDataManager() override;

    // Raised with Classic, or Special once per run, at each in-battle level-up.
    [[nodiscard]] engine::Event<Brimholds::Data::TypeTriggerUpgrade>& UpgradeReached() {
        return _upgradeReached;
    }
    // Raised with the new gold total after every change.
    [[nodiscard]] engine::Event<std::int32_t>& OnUpdateGoldValue() { return _onUpdateGoldValue; }

    // ReadyToStart -> Playing, gold 0, analytics start, RoundStarted. From any other state it
    // only logs.
    void StartRound() override;
    // Dispatches RoundPauseSet when the flag changed.
    bool SetPauseRound(bool isPaused) override;
    // Ended with its result; stops the experience loop, reports complete or fail, RoundEnded.
    void EndRound(bool isWin) override;
    // Any sign, no floor or cap.
    void AddGold(std::int32_t amount);
    // Positive amounts only; the rest is ignored.
    void AddExp(std::int32_t amount);
    // Starts the experience loop (not awaited): it runs once per frame while the round is Playing
    // and ends with EndRound or when the state leaves Playing.
    void UpdateRound();

private:
    engine::Task<> RunExperienceLoop(engine::CancellationToken token);
    // One frame of the loop: Progress towards Exp, then a level-up once it reaches the cap.
    void StepExperience(float deltaTime);
    void LevelUp();
    [[nodiscard]] std::int32_t ExpCapOf(std::int32_t level) const;

    engine::Runtime* _runtime;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    std::shared_ptr<const Brimholds::Data::GameBalance> _balance;
    std::shared_ptr<const Brimholds::Data::PlayerSave> _playerSave;
    std::shared_ptr<Analytics::IAnalytics> _analytics;
    std::optional<engine::CancellationTokenSource> _tokenSource;
    bool _useTutorUpgrade = false;
    engine::Event<Brimholds::Data::TypeTriggerUpgrade> _upgradeReached;
    engine::Event<std::int32_t> _onUpdateGoldValue;
};

}  // namespace Vesk::Utility
