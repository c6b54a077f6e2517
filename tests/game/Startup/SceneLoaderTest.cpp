/*
 * Checks how the loader replaces the active scene behind the splash while the bootstrap scene
 * stays loaded. The fixture lists the bootstrap scene at build index 0, "A" at 1 and "B" at 2, and
 * keeps the splash in the persistent scene. A test loads its starting scenes, asks the loader for
 * an index and steps frames until the splash screen is hidden again, which marks the end of the
 * switch.
 */
#include "game/SceneLoader/SceneLoader.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Core/CoreSettings.h"
#include "game/UI/Splash/SplashScreenController.h"

namespace {

using Vesk::SceneLoader;

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        engine::SceneManager& scenes = runtime().Scenes();
        scenes.AddToBuild(std::string(Vesk::CoreSettings::kBootstrapScene), [](engine::Scene&) {});
        scenes.AddToBuild("A", [](engine::Scene& scene) { scene.CreateObject("InA"); });
        scenes.AddToBuild("B", [](engine::Scene& scene) { scene.CreateObject("InB"); });

        // In the persistent scene the splash outlives the scenes being switched. The screen is a
        // child, so hiding it leaves the controller's own object active. No progress bar is given,
        // so the loader has to work without one.
        engine::GameObject& splash = scenes.PersistentScene().CreateObject("Splash");
        screen = &splash.CreateChild("Screen");
        screen->SetActive(false);
        splash.AddComponent<Vesk::SplashScreenController>().SetParts(
            {.screen = engine::Ref<engine::GameObject>(screen), .progressBar = {}});
    }

    engine::Runtime& runtime() { return app.GetRuntime(); }
    // Names in scene order, leaving out scenes with a negative build index, which do not come from
    // the build list.
    [[nodiscard]] std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < runtime().Scenes().SceneCount(); ++i) {
            const engine::Scene& scene = runtime().Scenes().GetSceneAt(i);
            if (scene.BuildIndex() >= 0) {
                names.push_back(scene.Name());
            }
        }
        return names;
    }

    engine::HeadlessApp app;
    engine::GameObject* screen = nullptr;
    // Declared after `app`, whose runtime it is built on.
    SceneLoader loader{app.GetRuntime()};
};

TEST_F(SceneLoaderTest, ASwitchUnloadsTheActiveSceneAndKeepsTheBootstrapScene) {
    engine::SceneManager& scenes = runtime().Scenes();
    scenes.LoadScene(0);
    // "A" becomes active with the bootstrap scene still loaded behind it, the state a running game
    // is in.
    scenes.SetActiveScene(scenes.LoadScene(1));

    loader.LoadingScene(2);
    EXPECT_TRUE(screen->ActiveSelf()) << "the splash shows while it switches";
    // Before any frame is stepped the bootstrap scene has already taken over as active, so "A" is
    // no longer the active scene while it is unloaded.
    EXPECT_EQ(scenes.GetActiveScene()->Name(), Vesk::CoreSettings::kBootstrapScene);
    ASSERT_TRUE(app.RunUntil([&] { return !screen->ActiveSelf(); }, 5.0));

    EXPECT_EQ(Loaded(), (std::vector<std::string>{"[Vesk]Bootstrapper", "B"}));
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "B");
}

// The active scene is the bootstrap scene itself, which must not be unloaded, so "A" is simply
// added.
TEST_F(SceneLoaderTest, FromTheBootstrapSceneItOnlyLoads) {
    engine::SceneManager& scenes = runtime().Scenes();
    scenes.LoadScene(0);
    loader.LoadingScene(1);
    ASSERT_TRUE(app.RunUntil([&] { return !screen->ActiveSelf(); }, 5.0));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"[Vesk]Bootstrapper", "A"}));
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "A");
}

// With no bootstrap scene to fall back on, the request is refused with an error: "A" stays loaded,
// "B" is not, and the splash is hidden after ten frames.
TEST_F(SceneLoaderTest, WithoutTheBootstrapSceneNothingChanges) {
    engine::LogCapture log;
    engine::SceneManager& scenes = runtime().Scenes();
    scenes.LoadScene(1);
    loader.LoadingScene(2);
    app.Step(10);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"A"});
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "SceneLoader: the bootstrap scene '[Vesk]Bootstrapper' is not loaded"));
}

}  // namespace
