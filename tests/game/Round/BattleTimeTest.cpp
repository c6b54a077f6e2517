/*
 * Checks how bus events drive the game clock: pause requests are counted, and speed changes are
 * remembered and applied when no pause holds. A change of time scale eases in over several frames,
 * so the tests call Settle before they read the final clock, while the request count changes at
 * once. The start or end of a round puts the clock back to the base speed whatever came before.
 */
#include "game/BusEventHandlers/BusEventsTimeController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "RoundFixture.h"

namespace round_testing {
namespace {

using Vesk::Brimholds::BusEventsTimeController;

class BattleTimeTest : public RoundFixture {
protected:
    BattleTimeTest() {
        controllerObject = &scene->CreateObject("TimeController");
        controller = &controllerObject->AddComponent<BusEventsTimeController>();
        controller->Inject(bus);
        app.Step(1);
    }
    // The handler expects a bool inside the any, as Speed below must send a float; another type is
    // rejected by the bus.
    void Pause(bool flag) { bus->DispatchEvent(GameEvent::RoundPauseSet, std::any(flag)); }
    void Speed(float factor) {
        bus->DispatchEvent(GameEvent::RoundTimeSpeedReceived, std::any(factor));
    }
    // Longer than one change (0.1 s of unscaled time), with a frame of slack.
    void Settle() { app.Step(5); }
    void ExpectClock(float timeScale, float fixedDeltaTime) {
        EXPECT_FLOAT_EQ(Time().TimeScale(), timeScale);
        EXPECT_FLOAT_EQ(Time().FixedDeltaTime(), fixedDeltaTime);
    }

    // The fixed step stays at this value at speeds 1, 1.5 and 2; only a pause replaces it.
    static constexpr float kBaseStep = 0.02f;
    engine::GameObject* controllerObject = nullptr;
    BusEventsTimeController* controller = nullptr;
};

TEST_F(BattleTimeTest, NestedPausesFreezeOnceAndTheLastReleaseRestoresSpeedAndStep) {
    Speed(1.5f);
    Settle();

    Pause(true);
    app.Step(2);
    EXPECT_GT(Time().TimeScale(), 0.0f) << "the freeze eases in";
    EXPECT_LT(Time().TimeScale(), 1.5f);
    app.Step(2);
    ExpectClock(BusEventsTimeController::kPauseTimeScale,
                BusEventsTimeController::kPausedFixedDeltaTime);

    // The count goes 1, 2, 1 here, so the clock must stay frozen. It is the release to 0 further
    // down that brings back 1.5.
    Pause(true);
    Pause(false);
    Settle();
    EXPECT_EQ(controller->PauseRequests(), 1);
    ExpectClock(0.0f, 1000.0f);

    Pause(false);
    EXPECT_EQ(controller->PauseRequests(), 0);
    Settle();
    ExpectClock(1.5f, kBaseStep);
}

TEST_F(BattleTimeTest, ASpeedPressWhilePausedWaitsForTheLastRelease) {
    Pause(true);
    Pause(true);
    Settle();
    // The speed is stored but not applied. The release that follows leaves one of two requests, so
    // the clock still reads 0 while CurrentTimeScale already reports 2.
    Speed(2.0f);
    Pause(false);
    Settle();
    ExpectClock(0.0f, 1000.0f);
    EXPECT_FLOAT_EQ(controller->CurrentTimeScale(), 2.0f);

    Pause(false);
    Settle();
    ExpectClock(2.0f, kBaseStep);
}

TEST_F(BattleTimeTest, EachRoundStartsAndEndsAtTheBaseSpeed) {
    for (const GameEvent roundNews : {GameEvent::RoundStarted, GameEvent::RoundEnded}) {
        Speed(2.0f);
        Settle();
        ASSERT_FLOAT_EQ(Time().TimeScale(), 2.0f);
        // The end of a round carries whether it was won, and the start carries nothing.
        bus->DispatchEvent(roundNews,
                           roundNews == GameEvent::RoundEnded ? std::any(true) : std::any());
        Settle();
        ExpectClock(1.0f, kBaseStep);
    }
}

TEST_F(BattleTimeTest, ARoundEndWhilePausedReturnsToTheBaseSpeedAndTheCountStays) {
    Speed(2.0f);
    Pause(true);
    Settle();
    bus->DispatchEvent(GameEvent::RoundEnded, std::any(false));
    Settle();
    ExpectClock(1.0f, kBaseStep);
    // The round end unfreezes the clock without using up the request. The release that follows
    // brings the count to 0 and must not bring back the earlier speed of 2.
    EXPECT_EQ(controller->PauseRequests(), 1);

    Pause(false);
    Settle();
    ExpectClock(1.0f, kBaseStep);
}

TEST_F(BattleTimeTest, ExtraReleasesKeepTheCountAtZero) {
    Pause(false);
    Pause(false);
    EXPECT_EQ(controller->PauseRequests(), 0);
    // If the two extra releases had taken the count to -2, this request would only raise it to -1
    // and time would go on.
    Pause(true);
    Settle();
    EXPECT_FLOAT_EQ(Time().TimeScale(), 0.0f) << "one request freezes after extra releases";
}

TEST_F(BattleTimeTest, AReleaseWithinTheFreezeReplacesItSoTimeNeverStops) {
    float lowest = Time().TimeScale();
    Pause(true);
    // One frame is shorter than the change, so the release arrives while the freeze is still
    // easing in. Were that change left running, it would reach 0 within the frames sampled below.
    app.Step(1);
    lowest = std::min(lowest, Time().TimeScale());
    Pause(false);
    for (int frame = 0; frame < 6; ++frame) {
        app.Step(1);
        lowest = std::min(lowest, Time().TimeScale());
    }
    EXPECT_GT(lowest, 0.0f);
    ExpectClock(1.0f, kBaseStep);
}

TEST_F(BattleTimeTest, AnArgumentOfTheWrongKindIsLoggedByTheBusAndChangesNothing) {
    // An empty argument and an int where a float is expected are both refused, with one error
    // logged for each.
    bus->DispatchEvent(GameEvent::RoundPauseSet);
    bus->DispatchEvent(GameEvent::RoundTimeSpeedReceived, std::any(2));
    Settle();
    EXPECT_EQ(controller->PauseRequests(), 0);
    ExpectClock(1.0f, kBaseStep);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 2u);
}

TEST_F(BattleTimeTest, ADestroyedControllerNoLongerListens) {
    Speed(2.0f);
    Settle();
    Runtime().Destroy(*controllerObject);
    // The step carries out the destruction, so the events below find no listener and the clock
    // keeps the last speed set.
    app.Step(1);
    Pause(true);
    Speed(1.5f);
    Settle();
    ExpectClock(2.0f, kBaseStep);
}

}  // namespace
}  // namespace round_testing
