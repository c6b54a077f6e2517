#pragma once
// The bootstrap scene as the game builds it, over a project container the test fills, with a
// small stand-in game scene behind it at build index 1 whose load takes a set number of frames.
// The ads controller has a scripted SDK; the analytics record their start.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/ScriptedAdsSdk.h"
#include "engine/testing/UiDriver.h"
#include "game/AdsController.h"
#include "game/Analytics/IAnalytics.h"
#include "game/Core/Bootstrapper.h"
#include "game/Core/CoreSettings.h"
#include "game/Scenes/BootstrapScene.h"

namespace startup_testing {

inline constexpr const char* kSplashScreen = "SplashScreen/LoadingScreen";
inline constexpr const char* kSplashLine = "SplashScreen/LoadingScreen/ProgressBar/Line";

// Core settings as the asset would give them, with some fields replaced; the core started.
inline std::shared_ptr<Vesk::CoreSettings> Settings(
    const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json document = {{"FrameRate", "Frame_Rate_30"},
                               {"FpsCounterEnabled", false},
                               {"FpsCounter", ""},
                               {"EnableSleep", false},
                               {"EnableGoogleSheet", false},
                               {"SheetsUpdate", nlohmann::json::array()},
                               {"UseDelayLoad", false},
                               {"ValueDelayFrame", 120}};
    document.update(changes);
    auto settings = std::make_shared<Vesk::CoreSettings>(
        Vesk::CoreSettings::FromJson(engine::JsonReader(document, "CoreSettings.json")));
    settings->SetIsCoreStart(true);
    return settings;
}

// Analytics that only note their start, and may run a check then.
class StartedAnalytics final : public Vesk::Analytics::IAnalytics {
public:
    void Initialize() override {
        ++starts;
        if (onStart) {
            onStart();
        }
    }
    void SendProgressionEvent(Vesk::Analytics::ProgressionStatus, std::string_view) override {}

    int starts = 0;
    std::function<void()> onStart;
};

class BootFixture : public ::testing::Test {
protected:
    static constexpr int kGameLoadFrames = 10;

    BootFixture() {
        project.BindInstance<Vesk::Analytics::IAnalytics>(analytics);
        runtime().Scenes().SetLoadFrames(kGameLoadFrames);
    }

    // Builds the list (the bootstrap scene, then the stand-in game scene unless left out) and
    // loads the bootstrap scene; its start-up runs from the next frame on.
    void Boot(bool withGameScene = true) {
        project.Build();
        Vesk::AdsController::Instance(runtime())->Inject(sdk, {});
        Vesk::Scenes::BootstrapScene::AddToBuild(runtime(), project, resources,
                                                 [this] { return settings; });
        if (withGameScene) {
            runtime().Scenes().AddToBuild(
                "Game", [](engine::Scene& scene) { scene.CreateObject("Level"); });
        }
        runtime().Scenes().LoadScene(0);
    }

    engine::Runtime& runtime() { return app.GetRuntime(); }
    [[nodiscard]] bool GameLoaded() {
        return runtime().Scenes().GetSceneByBuildIndex(1) != nullptr;
    }
    [[nodiscard]] bool BootstrapperGone() {
        return runtime().Scenes().FindObjectOfType<Vesk::Bootstrapper>() == nullptr;
    }
    [[nodiscard]] bool SplashShown() const { return ui.IsVisible(kSplashScreen); }
    [[nodiscard]] float BarFill() const { return ui.FillAmount(kSplashLine); }

    engine::LogCapture log;
    engine::HeadlessApp app;
    engine::UiDriver ui{app};
    engine::Resources resources;
    engine::Container project;
    std::shared_ptr<StartedAnalytics> analytics = std::make_shared<StartedAnalytics>();
    std::shared_ptr<engine::ScriptedAdsSdk> sdk = std::make_shared<engine::ScriptedAdsSdk>();
    std::shared_ptr<Vesk::CoreSettings> settings = Settings();
};

}  // namespace startup_testing
