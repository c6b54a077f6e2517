// The chest's orbs in the game scene: ten per currency whatever the amount, each carrying the
// truncation of (the two latest additions / 10 + 1) to a counter that stops at the wallet.

#include "ScreensFixture.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "game/MoneyBalance/ExpirienceObject.h"
#include "game/Scenes/BattleTemplates.h"

namespace {

using namespace screens_testing;

// Hands every landing to the wallet counter and notes the count it then shows.
class LandingRecorder final : public Vesk::CurrencyViewBase {
public:
    explicit LandingRecorder(Vesk::CurrencyView& counter) : _counter(&counter) {}

    [[nodiscard]] engine::RectTransform* IconTransform() const override {
        return _counter->IconTransform();
    }
    void OnShow() override {}
    void Hide() override {}
    void UpdateInfo() override {}
    void StepBack() override {}
    // The counter takes the landing before its count is read, so each entry in counts is the value
    // after that landing, cap included.
    void OnExpObjectReached(int rewardCount) override {
        _counter->OnExpObjectReached(rewardCount);
        counts.push_back(_counter->Count());
    }

    std::vector<int> counts;

private:
    // Borrowed, not owned. The counter has to outlive the recorder, because every override that
    // does something dereferences it.
    Vesk::CurrencyView* _counter;
};

// One credit with the numbers expected from it: the share each orb carries and the landing at
// which the counter first equals the wallet.
struct OrbCase {
    int credit;
    int perOrb;
    // The landing (counted from 1) that brings the counter to the wallet.
    std::size_t reachesWallet;
};

class ChestOrbsTest : public ScreensFixture, public ::testing::WithParamInterface<OrbCase> {};

// With a credit of 35 each orb carries 35 / 10 + 1 = 4.5, cut to 4. Eight landings bring the
// counter from 500 to 532, the ninth would make 536 and is held at 535. With 40 the share is 5 and
// the eighth landing hits 540 exactly.
TEST_P(ChestOrbsTest, EachOrbCarriesItsShareAndTheCounterStopsAtTheWallet) {
    Open(0);
    App().Step();
    const int credit = GetParam().credit;
    Wallet().Add(TypeResource::Gold, 500);
    // Clears the record of recent additions. Otherwise the 500 would be one of the two latest, and
    // both the orb's share and the step back would be far too large.
    Wallet().ResetAllLastEddedValue();
    Wallet().Add(TypeResource::Gold, credit);
    Vesk::CurrencyView& gold = Counter(TypeResource::Gold);
    // Takes the counter down by the credit alone, so the landings start from 500 while the wallet
    // already holds the full sum.
    gold.StepBack();
    ASSERT_EQ(gold.Count(), 500);

    auto& orb = *SceneServices()
                     .Resolve<Vesk::Scenes::BattleTemplates>()
                     .Template("Orb/Gold")
                     .GetComponent<Vesk::ExpirienceObject>();
    auto& recorder = Ui().Get("UI").CreateChild("Recorder").AddComponent<LandingRecorder>(gold);
    Vesk::CurrencySettingsData gems;
    gems.ExperienceObject = &orb;
    gems.ExpView = &recorder;
    gems.CurrencyCountObject = credit;
    gems.TypeResource = TypeResource::Gold;
    Chest().Init(0, {gems});
    Chest().Open();

    // The result is not checked here. If ten seconds pass without ten landings, the size assertion
    // on counts below fails instead.
    App().RunUntil([&recorder] { return recorder.counts.size() == 10; }, 10.0);
    const std::vector<int>& counts = recorder.counts;
    ASSERT_EQ(Chest().AnimatedObjects().size(), 10U);
    for (const auto& thrown : Chest().AnimatedObjects()) {
        EXPECT_EQ(static_cast<int>(thrown->Reward()), GetParam().perOrb);
    }
    ASSERT_EQ(counts.size(), 10U);
    const std::size_t reach = GetParam().reachesWallet;
    // Landings count from 1 and the vector from 0, so reach - 2 is the landing just before the
    // cap: for the credit of 35 that is counts[7], 500 + 4 x 8 = 532.
    EXPECT_EQ(counts[reach - 2], 500 + GetParam().perOrb * static_cast<int>(reach - 1));
    EXPECT_EQ(counts[reach - 1], 500 + credit);
    // The landings left over after the cap must not push the counter past the wallet.
    EXPECT_EQ(counts.back(), 500 + credit);
}

// ExpView is not set here, so the orbs have nothing to report to. The credit of 20 gives each orb
// 20 / 10 + 1 = 3, the number in the expected log line.
TEST_F(ScreensFixture, AnOrbWithoutACounterLandsWithALogLine) {
    Open(0);
    App().Step();
    Wallet().Add(TypeResource::Gold, 20);
    engine::LogCapture log;
    Vesk::CurrencySettingsData gems;
    gems.ExperienceObject = SceneServices()
                                .Resolve<Vesk::Scenes::BattleTemplates>()
                                .Template("Orb/Gold")
                                .GetComponent<Vesk::ExpirienceObject>();
    gems.CurrencyCountObject = 20;
    gems.TypeResource = TypeResource::Gold;
    int ended = 0;
    // The lambda refers to the local ended, so the listener is removed under the same key before
    // the test returns.
    Chest().OnEndAnimation().AddListener(engine::ListenerKey(this, 1), [&ended] { ++ended; });
    Chest().Init(0, {gems});
    Chest().Open();

    ASSERT_TRUE(App().RunUntil([&ended] { return ended == 1; }, 10.0));
    Chest().OnEndAnimation().RemoveListener(engine::ListenerKey(this, 1));
    // One warning for each of the ten orbs.
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 10U);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "A reward orb of 3 landed with no counter to count it"));
}

INSTANTIATE_TEST_SUITE_P(Credits, ChestOrbsTest,
                         ::testing::Values(OrbCase{35, 4, 9}, OrbCase{40, 5, 8}));

}  // namespace
