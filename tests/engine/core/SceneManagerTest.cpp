/*
 * Loads and unloads small scenes in a headless app to check progress, completion, lookup and
 * survival across loads. An asynchronous call returns an operation at once, and each app.Step()
 * moves it on by a frame until it is done. Scenes are found by name or by build index, and an
 * unknown one throws at the call itself.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/testing/HeadlessApp.h"

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        // Build indexes follow the order of these calls: 0 for this scene and 1 for "Game".
        scenes().AddToBuild("[Vesk]Bootstrapper", [](engine::Scene& s) { s.CreateObject("Boot"); });
        scenes().AddToBuild("Game", [](engine::Scene& s) { s.CreateObject("Level"); });
    }
    engine::SceneManager& scenes() { return app.GetRuntime().Scenes(); }

    engine::HeadlessApp app;
};

TEST_F(SceneManagerTest, AdditiveLoadReportsProgressThenCompletes) {
    scenes().LoadScene(0);
    auto operation = scenes().LoadSceneAsync(1);
    int completions = 0;
    // The counter's address serves as the listener's owner, which gives the key a unique identity
    // without a separate object.
    operation->completed.AddListener(engine::ListenerKey(&completions, 0), [&] { ++completions; });
    EXPECT_FLOAT_EQ(operation->Progress(), 0.0f);
    float last = 0.0f;
    while (!operation->IsDone()) {
        app.Step();
        // Progress may stand still between frames but must not fall back.
        EXPECT_GE(operation->Progress(), last);
        last = operation->Progress();
    }
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scenes().SceneCount(), 2u);
    // Loading the second scene beside the first doesn't make it the active one.
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "[Vesk]Bootstrapper");
    ASSERT_NE(scenes().GetSceneByName("Game"), nullptr);
    EXPECT_NE(scenes().GetSceneByName("Game")->FindRoot("Level"), nullptr);
    EXPECT_EQ(scenes().GetSceneByBuildIndex(1), scenes().GetSceneByName("Game"));
    EXPECT_EQ(scenes().GetSceneByBuildIndex(2), nullptr);
}

TEST_F(SceneManagerTest, HeldActivationStallsAtNineTenths) {
    auto operation = scenes().LoadSceneAsync("Game");
    operation->SetAllowSceneActivation(false);
    app.Step(20);
    // Twenty frames are more than enough to finish loading, so the operation is held at 0.9 by the
    // activation flag alone. The scene can't be found by name until it is activated.
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(scenes().GetSceneByName("Game"), nullptr);

    operation->SetAllowSceneActivation(true);
    app.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_NE(scenes().GetSceneByName("Game"), nullptr);
}

TEST_F(SceneManagerTest, ALoadTakesTheSetNumberOfFrames) {
    scenes().SetLoadFrames(10);
    auto operation = scenes().LoadSceneAsync("Game");
    app.Step(9);
    // Loading fills the first 0.9 of the progress evenly over the ten frames, so nine of them give
    // 0.9 * 9 / 10 = 0.81. The tenth activates the scene.
    EXPECT_FLOAT_EQ(operation->Progress(), 0.81f);
    EXPECT_FALSE(operation->IsDone());
    app.Step();
    EXPECT_TRUE(operation->IsDone());

    // Nothing takes less than one frame.
    scenes().SetLoadFrames(0);
    EXPECT_EQ(scenes().LoadFrames(), 1);
}

TEST_F(SceneManagerTest, UnloadRemovesTheSceneAndItsObjects) {
    engine::Scene& game = scenes().LoadScene(1);
    // The reference doesn't keep the object alive, so it can show below that unloading deleted it.
    engine::Ref<engine::GameObject> level(game.FindRoot("Level"));
    auto operation = scenes().UnloadSceneAsync(game);
    app.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(scenes().GetSceneByName("Game"), nullptr);
    EXPECT_FALSE(level);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveASingleLoad) {
    engine::Scene& boot = scenes().LoadScene(0);
    engine::GameObject& keeper = boot.CreateObject("Keeper");
    // Moves the object out of the boot scene, so replacing that scene doesn't take it along. The
    // reference to boot is no longer usable after the load.
    scenes().DontDestroyOnLoad(keeper);
    engine::Ref<engine::GameObject> keeperRef(keeper);

    scenes().LoadScene(1, engine::LoadSceneMode::Single);
    app.Step();
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(scenes().GetSceneByName("[Vesk]Bootstrapper"), nullptr);
    EXPECT_EQ(keeperRef->GetScene()->Name(), engine::SceneManager::kPersistentSceneName);
}

TEST_F(SceneManagerTest, UnknownScenesAreNamedInTheError) {
    EXPECT_THROW(
        {
            try {
                scenes().LoadSceneAsync("Nowhere");
            } catch (const std::out_of_range& error) {
                EXPECT_NE(std::string(error.what()).find("Nowhere"), std::string::npos);
                // Throwing again lets the outer EXPECT_THROW check the type once the message has
                // been checked here.
                throw;
            }
        },
        std::out_of_range);
    EXPECT_THROW(scenes().LoadSceneAsync(7), std::out_of_range);
}

}  // namespace
