// The run booted as the executable boots it: the start hook, the bootstrap scene and the game
// scene behind the splash, over the authored assets and a fresh data folder.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "ScreensFolder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/present/OffscreenPresenter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/AssetError.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/UiDriver.h"
#include "game/AdsController.h"
#include "game/Configs/AssetFolder.h"
#include "game/Core/Bootstrapper.h"
#include "game/Data/RoundDataManager.h"
#include "game/Pool/PoolManager.h"
#include "game/Scenes/AutoPilot.h"
#include "game/Scenes/BattleRun.h"
#include "game/Scenes/GameSession.h"

namespace {

using configs_testing::AssetEdit;
using configs_testing::AssetFolder;
using Vesk::Scenes::GameSession;

constexpr const char* kSplashScreen = "SplashScreen/LoadingScreen";

// Holds what a booted session needs. Members are destroyed in reverse order, so the session goes
// before the data folder, the UI driver and the app it was built on.
class GameBootTest : public ::testing::Test {
protected:
    // ClearPool is static, so the pool is cleared on both sides of each test to keep objects from
    // passing between tests. In the destructor this runs before the members go, while the app
    // still exists.
    GameBootTest() { Vesk::PoolManager::ClearPool(); }
    ~GameBootTest() override { Vesk::PoolManager::ClearPool(); }

    // Loads the audio assets and builds the session, but leaves Boot() to the test, which checks
    // its result. Unattended mode is set before booting, so that the autopilot can play with
    // nobody at the controls. Calling this again would destroy the earlier session.
    GameSession& Session(const engine::Resources& resources) {
        app.GetRuntime().Local<engine::AudioSystem>().LoadAssets(resources);
        session.emplace(app.GetRuntime(), resources, folder.Path());
        session->SetUnattended(true);
        return *session;
    }
    [[nodiscard]] bool BootstrapperGone() {
        return app.GetRuntime().Scenes().FindObjectOfType<Vesk::Bootstrapper>() == nullptr;
    }

    engine::LogCapture log;
    engine::HeadlessApp app;
    engine::UiDriver ui{app};
    BattleTesting::ScratchFolder folder;
    // Empty until Session() is called, because each test chooses the resources it is built from.
    std::optional<GameSession> session;
};

TEST_F(GameBootTest, AfterBootTheGameSceneIsActiveAndPlaysWhileOnlyTheBootstrapSceneStaysBehind) {
    const engine::Resources resources;
    ASSERT_TRUE(Session(resources).Boot());
    EXPECT_TRUE(ui.IsVisible(kSplashScreen));
    // The bootstrapper removes itself at the end of start-up, so its absence is the sign that the
    // boot is over.
    ASSERT_TRUE(app.RunUntil([this] { return BootstrapperGone(); }, 10.0));

    engine::SceneManager& scenes = app.GetRuntime().Scenes();
    ASSERT_NE(session->GameScene(), nullptr);
    EXPECT_EQ(scenes.GetActiveScene(), session->GameScene());
    EXPECT_EQ(scenes.GetActiveScene()->BuildIndex(), GameSession::kGameSceneIndex);
    EXPECT_NE(scenes.GetSceneByName(Vesk::CoreSettings::kBootstrapScene), nullptr);
    EXPECT_FALSE(ui.IsVisible(kSplashScreen));

    // With nobody to tap, the autopilot takes the lobby and the pick into a battle and draws.
    app.RunFor(10.0);
    auto* pilot = session->GameScene()->FindObjectOfType<Vesk::Scenes::AutoPilot>();
    ASSERT_NE(pilot, nullptr);
    // The pilot's duties follow from the unattended mode set in Session(); the draw count above 0
    // then proves that it really played.
    EXPECT_EQ(pilot->Duties(), Vesk::Scenes::AutoPilot::kAll);
    EXPECT_GT(pilot->DrawTaps(), 0);
    EXPECT_TRUE(session->Project().Resolve<Vesk::Utility::RoundDataManager>().IsRoundRunning());
    // Start-up started the local ad stand-in: both ads are loaded.
    EXPECT_TRUE(Vesk::AdsController::Instance(app.GetRuntime())->IsRewardReady());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Sdk Initialization Completed local stand-in"));
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

TEST_F(GameBootTest, TheSplashShowsItsBarWhileTheGameLoads) {
    const engine::Resources resources;
    engine::OffscreenPresenter presenter(engine::SpriteLibrary::Load(resources));
    ASSERT_TRUE(Session(resources).Boot());
    // Two of the load's three frames.
    app.Step(2);
    ASSERT_TRUE(ui.IsVisible(kSplashScreen));
    // Load progress counts up to 0.9, so two of three frames give 0.9 * 2 / 3 = 0.6.
    EXPECT_NEAR(ui.FillAmount("SplashScreen/LoadingScreen/ProgressBar/Line"), 0.6f, 1e-5f);
    EXPECT_EQ(ui.Text("SplashScreen/LoadingScreen/Title"), "BRIMHOLDS");
    EXPECT_EQ(ui.Text("SplashScreen/LoadingScreen/Caption"), "Loading");
    ASSERT_TRUE(presenter.PollEvents(app.GetRuntime()));
    presenter.Present(app.GetRuntime());
    // Keeps a picture of the splash for viewing; only the saving is checked, not the pixels.
    EXPECT_TRUE(presenter.SavePng(startup_testing::ScreensFolder() / "splash.png"));
}

// Absent settings make Boot() return false with one logged error, unlike malformed ones, which
// make it throw in the next test.
TEST_F(GameBootTest, WithoutCoreSettingsOnlyTheirAbsenceIsReportedAndNothingElseLoads) {
    AssetFolder assets;
    assets.Remove("CoreSettings");
    EXPECT_FALSE(Session(assets.Resources()).Boot());
    // Sixty frames give a load that was started anyway the time to show up.
    app.Step(60);

    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>{"asset core settings does not exist"});
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
    EXPECT_EQ(session->GameScene(), nullptr);
    EXPECT_TRUE(BootstrapperGone());
    EXPECT_FALSE(ui.IsVisible(kSplashScreen));
}

// Each case edits a fresh copy of the assets and expects an AssetError with the file and the JSON
// pointer of the field at fault. A delay of -1 is refused, while 0 is a valid delay in the
// bootstrapper's tests.
TEST_F(GameBootTest, MalformedCoreSettingsAreNamedByTheirFieldAndNothingLoads) {
    struct Case {
        std::vector<AssetEdit> edits;
        const char* pointer;
    };
    const Case cases[] = {
        {{{"CoreSettings", "/ValueDelayFrame", -1}}, "/ValueDelayFrame"},
        {{{"CoreSettings", "/FrameRate", "Frame_Rate_90"}}, "/FrameRate"},
        {{{"CoreSettings", "/EnableSleep", std::nullopt}}, "/EnableSleep"},
        // A counter the bootstrap scene has no template of.
        {{{"CoreSettings", "/FpsCounterEnabled", true}, {"CoreSettings", "/FpsCounter", "Nope"}},
         "/FpsCounter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        // App, assets and session are made anew for each case, so that a failed boot cannot affect
        // the next; the data folder is shared.
        engine::HeadlessApp run;
        AssetFolder assets;
        for (const AssetEdit& edit : c.edits) {
            assets.Apply(edit);
        }
        run.GetRuntime().Local<engine::AudioSystem>().LoadAssets(assets.Resources());
        GameSession booted(run.GetRuntime(), assets.Resources(), folder.Path());
        // Boot() must throw: a normal return reaches ADD_FAILURE, and an exception of another type
        // is not caught here and fails the test.
        try {
            (void)booted.Boot();
            ADD_FAILURE() << "booted";
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.File(), "CoreSettings.json");
            EXPECT_EQ(error.Pointer(), c.pointer);
        }
        // Frames are run after the throw to show that no half-started load completes later.
        run.Step(10);
        EXPECT_EQ(booted.GameScene(), nullptr);
    }
}

}  // namespace
