// The lobby's wallet counters in the game scene: their step back before a chest, the capped
// landings, and a currency hidden below its drop level.

#include "ScreensFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace screens_testing;

class CountersTest : public ScreensFixture {};

// The additions 80, 30 and 10 make 120. The step back takes off the latest two, 30 + 10, and
// leaves 80. Landings of 15 then give 95 and 110, and the third would give 125 but stops at the
// wallet's 120.
TEST_F(CountersTest, AStepBackLowersByTheTwoLatestAdditionsAndLandingsStopAtTheWallet) {
    Open(0);
    App().Step();
    for (const int amount : {80, 30, 10}) {
        Wallet().Add(TypeResource::Gold, amount);
    }
    Vesk::CurrencyView& gold = Counter(TypeResource::Gold);
    const std::string count = "UI/ExpView/Dynamic/SafeTop/Gold/Count";
    EXPECT_EQ(Ui().Text(count), "120") << "each wallet change refreshes the counter";

    gold.StepBack();
    EXPECT_EQ(Ui().Text(count), "80");
    std::vector<std::string> landed;
    for (int i = 0; i < 3; ++i) {
        gold.OnExpObjectReached(15);
        landed.push_back(Ui().Text(count));
    }
    EXPECT_EQ(landed, (std::vector<std::string>{"95", "110", "120"}));
    // No frame has run since the last landing, so the icon is still at the full pulse scale. It is
    // back at 1 within 0.3 s.
    EXPECT_FLOAT_EQ(Ui().Scale("UI/ExpView/Dynamic/SafeTop/Gold/Icon").x,
                    Vesk::CurrencyViewBase::kPulseScale);
    App().RunFor(0.3);
    EXPECT_FLOAT_EQ(Ui().Scale("UI/ExpView/Dynamic/SafeTop/Gold/Icon").x, 1.0f);
}

// A saved level and the x scale expected of each currency's counter at that level.
struct DropCase {
    int level;
    float gold;
    float rubin;
    float emerald;
};

class CounterDropTest : public ScreensFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CounterDropTest, ACounterBelowItsCurrencysDropLevelStaysAtScaleZero) {
    Open(GetParam().level);
    // Lets the counters finish scaling in before their end scales are read.
    App().RunFor(0.6);

    for (const auto& [name, scale] :
         {std::pair{"Gold", GetParam().gold}, std::pair{"Rubin", GetParam().rubin},
          std::pair{"Emerald", GetParam().emerald}}) {
        const std::string view = std::string("UI/ExpView/Dynamic/SafeTop/") + name;
        // A hidden counter stays active in the scene, so its scale is what tells it from a shown
        // one.
        EXPECT_TRUE(Ui().Get(view).ActiveSelf()) << name;
        EXPECT_FLOAT_EQ(Ui().Scale(view).x, scale) << name;
    }
}

// Levels 8 and 9 sit on both sides of the emerald's drop level. Rubin is hidden at 0 and shown by
// 2.
INSTANTIATE_TEST_SUITE_P(Levels, CounterDropTest,
                         ::testing::Values(DropCase{0, 1.0f, 0.0f, 0.0f},
                                           DropCase{2, 1.0f, 1.0f, 0.0f},
                                           DropCase{8, 1.0f, 1.0f, 0.0f},
                                           DropCase{9, 1.0f, 1.0f, 1.0f}));

}  // namespace
