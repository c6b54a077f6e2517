/*
 * Checks the local ads SDK from request to notice, stepping a headless application by hand. The
 * fixture owns the application, the SDK and a NoticeLog that turns an ad's signals into lines of
 * text. Each test makes an ad, attaches the log, calls Load or Show and then steps frames, because
 * results arrive on a later frame and not inside the call. Most expectations compare the whole
 * log, so a missing, extra or misordered notice fails the test.
 */
#include "engine/ads/LocalAdsSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/LocalAdOverlay.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/UiDriver.h"

namespace {

using engine::AdFormat;
using engine::AdInfo;
using engine::LocalAdOverlay;

constexpr double kFrame = 0.1;
constexpr const char* kOverlay = "[Ads] LocalAdOverlay";

// Every notice of one ad object, in arrival order, as "Kind placement".
class NoticeLog {
public:
    // The listeners capture this log by pointer, so it must stay in place for as long as the ad
    // can raise notices. Each signal gets its own key number under the same owner.
    void Listen(engine::Ad& ad) {
        // Builds one listener per kind: the outer call fixes the word, and the inner lambda adds
        // the placement when the notice arrives.
        const auto line = [this](const char* kind) {
            return [this, kind](const AdInfo& info) {
                lines.push_back(kind + (" " + info.placement));
            };
        };
        ad.Loaded().AddListener(engine::ListenerKey(this, 1), line("Loaded"));
        ad.Displayed().AddListener(engine::ListenerKey(this, 2), line("Displayed"));
        ad.Closed().AddListener(engine::ListenerKey(this, 3), line("Closed"));
        ad.DisplayFailed().AddListener(engine::ListenerKey(this, 4),
                                       [this](const AdInfo& info, const engine::AdError&) {
                                           lines.push_back("DisplayFailed " + info.placement);
                                       });
        // The cast gives null for an ad that is not rewarded, which then simply has no reward
        // line.
        if (auto* rewarded = dynamic_cast<engine::RewardedAd*>(&ad)) {
            rewarded->Rewarded().AddListener(
                engine::ListenerKey(this, 5),
                [this](const AdInfo& info, const engine::AdReward& reward) {
                    lines.push_back("Rewarded " + info.placement + " " + reward.label);
                });
        }
    }

    std::vector<std::string> lines;
};

class LocalAdsSdkTest : public ::testing::Test {
protected:
    LocalAdsSdkTest() {
        app.GetRuntime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        app.GetRuntime().Scenes().LoadScene(0);
    }

    // A loaded ad of the format, its notices logged from the start.
    std::shared_ptr<engine::Ad> LoadedAd(AdFormat format) {
        std::shared_ptr<engine::Ad> ad;
        if (format == AdFormat::Rewarded) {
            ad = sdk->CreateRewardedAd("rewarded-unit");
        } else {
            ad = sdk->CreateInterstitialAd("interstitial-unit");
        }
        notices.Listen(*ad);
        // Loading finishes on the next frame, hence the step. Clearing the log afterwards drops
        // the "Loaded" line, so a test sees just the notices of its own show.
        ad->Load();
        app.Step();
        notices.lines.clear();
        return ad;
    }
    [[nodiscard]] bool OverlayShown() const { return ui.Find(kOverlay) != nullptr; }

    // The driver and the SDK are built from the application, so it must be declared before them;
    // it is then also destroyed after them.
    engine::HeadlessApp app{kFrame};
    engine::UiDriver ui{app};
    std::unique_ptr<engine::LocalAdsSdk> sdk =
        std::make_unique<engine::LocalAdsSdk>(app.GetRuntime());
    NoticeLog notices;
};

TEST_F(LocalAdsSdkTest, InitialisingAndLoadingSucceedOnTheNextFrame) {
    std::vector<std::string> configurations;
    sdk->InitCompleted().AddListener(engine::ListenerKey(this, 1),
                                     [&](const engine::SdkConfiguration& configuration) {
                                         configurations.push_back(configuration.description);
                                     });
    auto ad = sdk->CreateInterstitialAd("unit");
    notices.Listen(*ad);
    sdk->Initialize({.appKey = "", .userId = {}, .formats = {AdFormat::Interstitial}});
    ad->Load();
    // Neither call may report back before a frame has passed, even though both were made already.
    EXPECT_TRUE(configurations.empty());
    EXPECT_FALSE(ad->IsReady());

    app.Step();
    EXPECT_EQ(configurations, std::vector<std::string>{"local stand-in"});
    EXPECT_TRUE(ad->IsReady());
    // The trailing space is expected: no placement is known at load time, so the line is the kind,
    // a space and an empty name.
    EXPECT_EQ(notices.lines, std::vector<std::string>{"Loaded "});
}

TEST_F(LocalAdsSdkTest, AShowEndsWithItsOwnNoticesByTimeOrByClose) {
    struct Case {
        AdFormat format;
        bool closedByPlayer;
        std::vector<std::string> notices;
    };
    // Only a rewarded ad that runs to its end pays out, and the reward comes between Displayed and
    // Closed. Closing it early leaves the reward line out.
    const Case cases[] = {
        {AdFormat::Interstitial, false, {"Displayed ClickBattle", "Closed ClickBattle"}},
        {AdFormat::Interstitial, true, {"Displayed ClickBattle", "Closed ClickBattle"}},
        {AdFormat::Rewarded,
         false,
         {"Displayed ClickBattle", "Rewarded ClickBattle reward", "Closed ClickBattle"}},
        {AdFormat::Rewarded, true, {"Displayed ClickBattle", "Closed ClickBattle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LocalAdOverlay::Title(c.format)) +
                     (c.closedByPlayer ? ", closed" : ", to its end"));
        auto ad = LoadedAd(c.format);
        ad->Show("ClickBattle");
        // Show uses up the loaded ad at once, before the overlay appears on the next frame.
        EXPECT_FALSE(ad->IsReady());
        app.Step();
        ASSERT_TRUE(OverlayShown());
        EXPECT_EQ(ui.Text(std::string(kOverlay) + "/Shade/Panel/Title"),
                  LocalAdOverlay::Title(c.format));
        EXPECT_EQ(ui.Text(std::string(kOverlay) + "/Shade/Panel/Placement"), "ClickBattle");
        EXPECT_EQ(ui.Text(std::string(kOverlay) + "/Shade/Panel/Close"), "Close");
        if (c.closedByPlayer) {
            ui.Click(std::string(kOverlay) + "/Shade/Panel/Close");
        } else {
            app.RunFor(LocalAdOverlay::kShowSeconds);
        }
        // One more frame lets the end of the show, by time or by click, reach the listeners and
        // remove the overlay.
        app.Step();
        EXPECT_EQ(notices.lines, c.notices);
        EXPECT_FALSE(OverlayShown());
        // The cases share one log, so the next one must start with it empty.
        notices.lines.clear();
    }
}

TEST_F(LocalAdsSdkTest, TheAdRunsOnRealTimeAndStandsStillWhileTheApplicationIsPaused) {
    auto ad = LoadedAd(AdFormat::Interstitial);
    // A time scale of 0 stops game time, so only real time can bring the ad to its end.
    app.GetTime().SetTimeScale(0.0f);
    ad->Show("ClickBattle");
    // 29 frames of 0.1 s make 2.9 s, just short of the 3 s show; the two steps after that bring it
    // to 3.1 s.
    app.Step(29);
    EXPECT_TRUE(OverlayShown()) << "up for 2.9 s";
    app.Step();
    app.Step();
    EXPECT_FALSE(OverlayShown()) << "gone after 3 s of real time, game paused or not";

    ad->Load();
    app.Step();
    ad->Show("ClickBattle");
    sdk->SetPaused(true);
    // A minute is many times the length of the show, so the overlay can still be up only if its
    // clock stands still.
    app.RunFor(60.0);
    EXPECT_TRUE(OverlayShown()) << "the application is paused";
    sdk->SetPaused(false);
    app.RunFor(LocalAdOverlay::kShowSeconds + kFrame);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(notices.lines.back(), "Closed ClickBattle");
}

TEST_F(LocalAdsSdkTest, AShowOfAnAdThatIsNotLoadedFailsOnTheNextFrame) {
    auto ad = LoadedAd(AdFormat::Rewarded);
    // This first show spends the load made by LoadedAd; its own notices are cleared below so that
    // just the second show is judged.
    ad->Show("UpgradeUnit");
    app.Step();
    notices.lines.clear();

    // Showing takes the loaded ad; a second show has nothing to show.
    ad->Show("UpgradeUnit");
    EXPECT_TRUE(notices.lines.empty());
    app.Step();
    EXPECT_EQ(notices.lines, std::vector<std::string>{"DisplayFailed UpgradeUnit"});
}

TEST_F(LocalAdsSdkTest, NoNoticeArrivesOnceTheAdOrTheSdkIsGone) {
    int initialised = 0;
    sdk->InitCompleted().AddListener(engine::ListenerKey(this, 1),
                                     [&](const engine::SdkConfiguration&) { ++initialised; });
    sdk->Initialize({});
    auto ad = sdk->CreateRewardedAd("unit");
    notices.Listen(*ad);
    ad->Load();
    // Both requests are still pending here. The ad and then the SDK go before the frame that would
    // have answered them, and the steps below give a late notice three chances to show up.
    ad.reset();
    sdk.reset();
    app.Step(3);
    EXPECT_EQ(initialised, 0);
    EXPECT_TRUE(notices.lines.empty());
}

}  // namespace
