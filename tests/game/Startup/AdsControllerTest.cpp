/*
 * Checks the ads controller against a scripted SDK that records calls and lets a test play the
 * SDK's part: finish or fail the start, a load, a display or a reward. Init creates both ads and
 * starts the SDK, and a successful start requests the loads. A closed interstitial, a granted
 * reward or a failed display restarts the cooldown and loads that ad again. The cooldown counts
 * against the readiness of interstitials only. The last test covers the config's own checks, which
 * name a bad field without quoting its value.
 */
#include "game/AdsController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/ScriptedAdsSdk.h"

namespace {

using Vesk::AdsConfig;
using Vesk::AdsController;

constexpr double kFrame = 1.0 / 30.0;
// Has to pass the checks in AdsConfig::FromJson: nine lower-case letters and digits, where eight
// characters or upper case are refused in the last test.
constexpr const char* kKey = "0123abcde";
constexpr const char* kRewardedId = "rewardedunit0001";
constexpr const char* kInterstitialId = "interstitial0002";

AdsConfig Config() {
    const nlohmann::json document = {{"MediationAppKey", kKey},
                                     {"BannerId", "bannerunit000003"},
                                     {"InterstitialId", kInterstitialId},
                                     {"NativeId", "nativeunit000004"},
                                     {"RewardedId", kRewardedId}};
    return AdsConfig::FromJson(engine::JsonReader(document, "Ads.json"));
}

class AdsControllerTest : public ::testing::Test {
protected:
    // Injects the SDK but does not call Init, so each test chooses when the SDK starts.
    AdsControllerTest() {
        app.GetRuntime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        app.GetRuntime().Scenes().LoadScene(0);
        ads = AdsController::Instance(app.GetRuntime());
        ads->Inject(sdk, Config());
        app.Step();
    }

    // Init, the SDK up and both ads loaded.
    void StartWithLoadedAds() {
        // Init has to come first, because it creates the two ad objects that Rewarded() and
        // Interstitial() dereference. The loads are requested when the SDK reports that it is up,
        // and the script then completes them.
        ads->Init();
        sdk->CompleteInit("test network");
        Rewarded().CompleteLoad();
        Interstitial().CompleteLoad();
    }
    engine::ScriptedAdsSdk::Rewarded& Rewarded() { return *sdk->RewardedAdObject(); }
    engine::ScriptedAdsSdk::Interstitial& Interstitial() { return *sdk->InterstitialAdObject(); }
    // Callbacks that note each placement they hear, under a name.
    AdsController::AdCallback Noting(std::string name) {
        return
            [this, name](const std::string& placement) { heard.push_back(name + " " + placement); };
    }

    // Declared before the app, so it captures from the app's construction on and is destroyed
    // after it.
    engine::LogCapture log;
    engine::HeadlessApp app{kFrame};
    std::shared_ptr<engine::ScriptedAdsSdk> sdk = std::make_shared<engine::ScriptedAdsSdk>();
    AdsController* ads = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AdsControllerTest, NothingIsReadyBeforeInitAndAShowThenFailsToDisplayAtOnce) {
    EXPECT_FALSE(ads->IsRewardReady());
    EXPECT_FALSE(ads->IsInterstitialReady());
    ads->ShowInterstitial("ClickBattle", Noting("battle"));
    ads->ShowReward("UpgradeUnit", Noting("upgrade"));
    // The interstitial's caller goes on; a failed rewarded ad calls nobody.
    EXPECT_EQ(heard, std::vector<std::string>{"battle ClickBattle"});
    // Before Init there are no ad objects, and a show does not create them.
    EXPECT_TRUE(sdk->Calls().empty());
}

TEST_F(AdsControllerTest, InitMakesTheAdsListensChecksAndStartsTheSdkOnce) {
    ads->Init();
    const std::vector<std::string> calls{"CreateRewardedAd", "CreateInterstitialAd",
                                         "ValidateIntegration", "Initialize"};
    EXPECT_EQ(sdk->Calls(), calls);
    EXPECT_EQ(Rewarded().AdUnitId(), kRewardedId);
    EXPECT_EQ(Interstitial().AdUnitId(), kInterstitialId);
    ASSERT_EQ(sdk->InitRequests().size(), 1u);
    const engine::SdkInitRequest& request = sdk->InitRequests()[0];
    EXPECT_EQ(request.appKey, kKey);
    EXPECT_FALSE(request.userId.has_value());
    EXPECT_EQ(request.formats,
              (std::vector{engine::AdFormat::Rewarded, engine::AdFormat::Interstitial}));
    EXPECT_FLOAT_EQ(ads->CurrentTime(), AdsController::kCooldownAdsShow);

    ads->Init();
    EXPECT_EQ(sdk->Calls(), calls) << "a second Init changes nothing";
}

TEST_F(AdsControllerTest, OnceTheSdkIsUpTheInterstitialThenTheRewardedAdLoad) {
    ads->Init();
    EXPECT_FALSE(ads->IsRewardReady());
    sdk->CompleteInit("test network");
    const std::vector<std::string> loads(sdk->Calls().end() - 2, sdk->Calls().end());
    EXPECT_EQ(loads, (std::vector<std::string>{"Interstitial Load", "Rewarded Load"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Sdk Initialization Completed test network"));
}

TEST_F(AdsControllerTest, AFailedStartIsLoggedAndLeavesEveryAdUnready) {
    ads->Init();
    sdk->FailInit({7, "network unreachable"});
    // Sixty seconds exceed the 40 s cooldown, so the interstitial is unready for lack of a load,
    // and no load is attempted in that time.
    app.RunFor(60.0);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Sdk Initialization Fail network unreachable"));
    EXPECT_EQ(sdk->Count("Interstitial Load") + sdk->Count("Rewarded Load"), 0);
    EXPECT_FALSE(ads->IsRewardReady());
    EXPECT_FALSE(ads->IsInterstitialReady());
}

TEST_F(AdsControllerTest, TheInterstitialWaitsFortySecondsOfGameTimeAfterInit) {
    struct Case {
        float timeScale;
        double realSeconds;
        bool ready;
    };
    // Game time is real time times the scale: at x2, 19.8 s gives 39.6 s and 20.2 s gives 40.4 s.
    // The margin of 0.2 s is six frames, so the rounding to whole frames does not decide a case.
    const Case cases[] = {
        {1.0f, 39.8, false},   {1.0f, 40.2, true},  // 40 s of game time
        {0.0f, 1000.0, false},                      // paused, however long
        {2.0f, 19.8, false},   {2.0f, 20.2, true},  // at x2, 20 s of real time
    };
    for (const Case& c : cases) {
        // A new app per case, since the controller and its running cooldown belong to the runtime.
        engine::HeadlessApp run(kFrame);
        run.GetRuntime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        run.GetRuntime().Scenes().LoadScene(0);
        auto scripted = std::make_shared<engine::ScriptedAdsSdk>();
        AdsController& controller = *AdsController::Instance(run.GetRuntime());
        controller.Inject(scripted, Config());
        controller.Init();
        scripted->CompleteInit("test network");
        // Both ads are loaded before time runs, which leaves the cooldown as the only thing that
        // can hold one back.
        scripted->InterstitialAdObject()->CompleteLoad();
        scripted->RewardedAdObject()->CompleteLoad();
        run.GetTime().SetTimeScale(c.timeScale);
        run.RunFor(c.realSeconds);
        EXPECT_EQ(controller.IsInterstitialReady(), c.ready)
            << "x" << c.timeScale << " for " << c.realSeconds << " s";
        EXPECT_TRUE(controller.IsRewardReady()) << "a rewarded ad never waits";
    }
}

TEST_F(AdsControllerTest, AClosedInterstitialCallsBackRestartsTheCooldownAndLoadsAgain) {
    StartWithLoadedAds();
    app.RunFor(41.0);
    ASSERT_TRUE(ads->IsInterstitialReady());
    ads->ShowInterstitial("ClickBattle", Noting("battle"));
    EXPECT_EQ(sdk->Count("Interstitial Show ClickBattle"), 1);
    Interstitial().Close("ClickBattle");
    EXPECT_EQ(heard, std::vector<std::string>{"battle ClickBattle"});
    // One load after the start and one after the close, since a shown ad is used up.
    EXPECT_EQ(sdk->Count("Interstitial Load"), 2);

    // Loaded before the wait, so the cooldown alone decides: 39 s is short of 40, and 39 + 2 = 41
    // s is past it.
    Interstitial().CompleteLoad();
    app.RunFor(39.0);
    EXPECT_FALSE(ads->IsInterstitialReady()) << "40 s again after the close";
    EXPECT_TRUE(ads->IsRewardReady());
    app.RunFor(2.0);
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(AdsControllerTest, AnInterstitialThatFailsToDisplayStillCallsBack) {
    StartWithLoadedAds();
    app.RunFor(41.0);
    ads->ShowInterstitial("ClickBattle", Noting("battle"));
    Interstitial().FailDisplay("ClickBattle");
    // The caller goes on from this callback, so a failed display has to call it just as a close
    // does.
    EXPECT_EQ(heard, std::vector<std::string>{"battle ClickBattle"});
    EXPECT_FLOAT_EQ(ads->CurrentTime(), AdsController::kCooldownAdsShow);
    EXPECT_EQ(sdk->Count("Interstitial Load"), 2);
}

TEST_F(AdsControllerTest, ARewardCallsTheLastCallbackWithItsPlacementAndKeepsIt) {
    StartWithLoadedAds();
    app.RunFor(41.0);
    ads->ShowReward("UpgradeUnit", Noting("first"));
    // The controller holds one reward callback; the second show replaces the first, which is then
    // not called.
    ads->ShowReward("UpgradeUnit", Noting("second"));
    Rewarded().Grant("UpgradeUnit");
    EXPECT_EQ(heard, std::vector<std::string>{"second UpgradeUnit"});
    EXPECT_EQ(sdk->Count("Rewarded Load"), 2);
    EXPECT_FALSE(ads->IsInterstitialReady()) << "the cooldown restarted";
    EXPECT_FLOAT_EQ(ads->CurrentTime(), AdsController::kCooldownAdsShow);

    // A stored callback is not cleared: a later reward calls it again.
    Rewarded().Grant("SomewhereElse");
    // The placement heard comes from the grant, not from the show that stored the callback.
    EXPECT_EQ(heard, (std::vector<std::string>{"second UpgradeUnit", "second SomewhereElse"}));
}

TEST_F(AdsControllerTest, ARewardedAdThatFailsCallsNobodyRestartsTheCooldownAndLoadsAgain) {
    StartWithLoadedAds();
    app.RunFor(41.0);
    ads->ShowReward("UpgradeUnit", Noting("upgrade"));
    Rewarded().FailDisplay("UpgradeUnit");
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(ads->CurrentTime(), AdsController::kCooldownAdsShow);
    EXPECT_EQ(sdk->Count("Rewarded Load"), 2);

    // A failed load is tried again at once.
    Rewarded().FailLoad();
    // Start, failed display, failed load: three requests, the last with no frame in between.
    EXPECT_EQ(sdk->Count("Rewarded Load"), 3);
}

TEST_F(AdsControllerTest, NoticesThatMeanNothingChangeNothing) {
    StartWithLoadedAds();
    const std::size_t calls = sdk->Calls().size();
    const float cooldown = ads->CurrentTime();
    ads->ShowReward("UpgradeUnit", Noting("upgrade"));
    // The cooldown has only just begun, yet the show goes to the SDK. ShowInterstitial does not
    // check it, so a caller that wants the interval kept asks IsInterstitialReady first.
    ads->ShowInterstitial("ClickBattle", Noting("battle"));
    Rewarded().RaiseQuietNotices("UpgradeUnit");
    Interstitial().RaiseQuietNotices("ClickBattle");
    // Unlike the rewarded ad's, a failed interstitial load is not requested again.
    Interstitial().FailLoad();
    // Closed without a grant: no callback, no new load and no cooldown restart.
    Rewarded().Close("UpgradeUnit");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(sdk->Calls().size(), calls + 2) << "only the two shows";
    EXPECT_FLOAT_EQ(ads->CurrentTime(), cooldown);
}

TEST_F(AdsControllerTest, NoLogLineHoldsTheKeyOrAnAdUnitId) {
    ads->Init();
    // An SDK that quotes what it was given does not get it into the log.
    sdk->FailInit({1, std::string("bad key ") + kKey + " for " + kRewardedId});
    sdk->CompleteInit(std::string("app ") + kKey);
    ads->ShowReward("UpgradeUnit", Noting("upgrade"));
    Rewarded().FailDisplay("UpgradeUnit");
    ads->ShowInterstitial("ClickBattle", Noting("battle"));
    Interstitial().Close("ClickBattle");
    // With no entries the loop below would pass without checking anything.
    ASSERT_FALSE(log.Empty());
    for (const engine::LogEntry& entry : log.Entries()) {
        // The banner and native ids are configured although Init makes no ad for them; they must
        // stay out of the log too.
        for (const char* secret :
             {kKey, kRewardedId, kInterstitialId, "bannerunit000003", "nativeunit000004"}) {
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
        }
    }
    EXPECT_TRUE(log.Contains("Sdk Initialization Fail bad key *** for ***"));
}

TEST_F(AdsControllerTest, TheApplicationsPauseReachesTheSdkUntilTheControllerIsGone) {
    ads->Init();
    app.GetRuntime().Lifecycle().SetPaused(true);
    app.GetRuntime().Lifecycle().SetPaused(false);
    EXPECT_EQ(sdk->Count("SetPaused true"), 1);
    EXPECT_EQ(sdk->Count("SetPaused false"), 1);

    // The object is gone after the next step, so ads must not be used from there on.
    app.GetRuntime().Destroy(ads->GetGameObject());
    app.Step();
    // A change from false to true, so a controller still listening would pass the notice on a
    // second time.
    app.GetRuntime().Lifecycle().SetPaused(true);
    EXPECT_EQ(sdk->Count("SetPaused true"), 1);
}

TEST(AdsConfigTest, AMalformedValueIsNamedByItsFieldAndNeverShown) {
    struct Case {
        const char* field;
        nlohmann::json value;
    };
    const Case cases[] = {
        {"MediationAppKey", "0123ABCDE"},      // upper case
        {"MediationAppKey", "0123abcd"},       // too short
        {"RewardedId", "rewarded-unit-001"},   // a character outside letters and digits
        {"InterstitialId", 1234567890123456},  // not a text
    };
    for (const Case& c : cases) {
        nlohmann::json document = {{"MediationAppKey", ""},
                                   {"BannerId", ""},
                                   {"InterstitialId", ""},
                                   {"NativeId", ""},
                                   {"RewardedId", ""}};
        document[c.field] = c.value;
        try {
            (void)AdsConfig::FromJson(engine::JsonReader(document, "Ads.json"));
            // ADD_FAILURE lets the remaining cases run; FAIL would end the test here.
            ADD_FAILURE() << c.field << " " << c.value.dump() << " was taken";
        } catch (const engine::AssetError& error) {
            // The error locates the field by a JSON pointer, a slash and the name, such as
            // /RewardedId.
            EXPECT_EQ(error.Pointer(), std::string("/") + c.field);
            // A text is taken bare, because dump() would wrap it in quotes and a search for that
            // form would miss the value printed without them.
            const std::string shown =
                c.value.is_string() ? c.value.get<std::string>() : c.value.dump();
            EXPECT_EQ(std::string(error.what()).find(shown), std::string::npos) << error.what();
        }
    }
}

}  // namespace
