/*
 * Runs one TimerRewardCurrency against a clock that the test moves by hand through world.now.
 * Update subtracts the frame time it is given, and turns back to the profile and the clock once
 * the timer has run out.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/Data/PlayerSave.h"
#include "game/Data/ProfileWorld.h"
#include "game/Saves/SaveFolder.h"
#include "game/UI/Currency/TimerRewardCurrency.h"

namespace {

using namespace std::chrono_literals;

TEST(TimerRewardCurrencyTest, CountsDownInRealTimeAndReadsTheProfileAgainOnceRunOut) {
    saves_testing::SaveFolder folder;
    profile_testing::ProfileWorld world(folder);
    const auto profile = world.MakeProfile();
    Vesk::TimerRewardCurrency timer(2.0f, profile, Vesk::TimerType::RewardGems,
                                    [&world] { return world.now; });

    timer.StartTimer();
    timer.SetTime();
    EXPECT_FLOAT_EQ(timer.Timer, 120.0f) << "now plus two minutes";

    timer.Update(20.0f);
    EXPECT_FLOAT_EQ(timer.Timer, 100.0f);

    world.now += 150s;
    timer.Timer = 0.0f;
    // The end lies 120 s after the start and the clock has moved 150 s, so a fresh reading gives
    // -30, where plain subtraction would give -1.
    timer.Update(1.0f);
    EXPECT_FLOAT_EQ(timer.Timer, -30.0f) << "read again: thirty seconds past";
}

}  // namespace
