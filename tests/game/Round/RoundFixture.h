#pragma once
// A running headless scene (fixed frames of 0.025 s) with the game bus, the shipped balance, a
// player profile over a temporary save file, analytics that record what they were sent, a log
// capture and a recorder of the bus events the round code raises.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Analytics/IAnalytics.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/ProfileWorld.h"
#include "game/Saves/SaveFolder.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace round_testing {

using Vesk::GameEvent;
using Vesk::Analytics::ProgressionStatus;

class RecordingAnalytics final : public Vesk::Analytics::IAnalytics {
public:
    struct Sent {
        ProgressionStatus status;
        std::string progression;
        bool operator==(const Sent&) const = default;
    };

    void Initialize() override { ++initialized; }
    void SendProgressionEvent(ProgressionStatus status, std::string_view progression) override {
        sent.push_back({status, std::string(progression)});
    }

    std::vector<Sent> sent;
    int initialized = 0;
};

// One bus event as a listener saw it.
struct Dispatched {
    GameEvent event;
    std::any param;
};

class RoundFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.025;

    RoundFixture() {
        Runtime().Scenes().AddToBuild("Game", [](engine::Scene&) {});
        scene = &Runtime().Scenes().LoadScene(0);
        for (const GameEvent e : {GameEvent::RoundStarted, GameEvent::RoundPauseSet,
                                  GameEvent::RoundEnded, GameEvent::RoundTimeSpeedReceived}) {
            bus->SubscribeTo(e, engine::ListenerKey(this, static_cast<std::uintptr_t>(e)),
                             [this](GameEvent raised, const std::any& param) {
                                 dispatched.push_back({raised, param});
                             });
        }
    }

    // The profile over the folder's save file as it is now (write the file first to preset it).
    std::shared_ptr<Vesk::Brimholds::Data::PlayerSave>& Profile() {
        if (!profile) {
            world = std::make_unique<profile_testing::ProfileWorld>(folder);
            profile = world->MakeProfile();
        }
        return profile;
    }
    const std::shared_ptr<Vesk::Brimholds::Data::GameBalance>& Balance() {
        if (!balance) {
            (void)Profile();
            balance = Vesk::Brimholds::Data::GameBalance::Load(world->cache);
        }
        return balance;
    }
    [[nodiscard]] std::vector<GameEvent> DispatchedEvents() const {
        std::vector<GameEvent> events;
        for (const Dispatched& d : dispatched) {
            events.push_back(d.event);
        }
        return events;
    }
    engine::Runtime& Runtime() { return app.GetRuntime(); }
    engine::Time& Time() { return app.GetTime(); }

    engine::LogCapture log;
    engine::HeadlessApp app{kFrame};
    engine::Scene* scene = nullptr;
    saves_testing::SaveFolder folder;
    std::unique_ptr<profile_testing::ProfileWorld> world;
    std::shared_ptr<Vesk::Brimholds::Data::PlayerSave> profile;
    std::shared_ptr<Vesk::Brimholds::Data::GameBalance> balance;
    std::shared_ptr<Vesk::GlobalGameEventBus> bus = std::make_shared<Vesk::GlobalGameEventBus>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::vector<Dispatched> dispatched;
};

}  // namespace round_testing
