/*
 * Runs a scene change as a coroutine that looks once a frame whether the current unload or load is
 * done. The bootstrap scene is active in between, and when it is not loaded the switch ends before
 * anything is touched. The coroutine goes on using this object after LoadingScene has returned, so
 * the loader must live until the switch is over.
 */
#include "game/SceneLoader/SceneLoader.h"

#include "engine/async/FrameWait.h"
#include "engine/core/Log.h"
#include "game/Core/CoreSettings.h"
#include "game/Pool/PoolManager.h"
#include "game/UI/Splash/SplashScreenController.h"

namespace Vesk {

void SceneLoader::LoadingScene(int index) {
    Switch(index).Forget();
}

engine::Task<> SceneLoader::Switch(int index) {
    engine::SceneManager& scenes = _runtime->Scenes();
    engine::Scene* bootstrap = scenes.GetSceneByName(CoreSettings::kBootstrapScene);
    if (bootstrap == nullptr) {
        engine::Log::Error("SceneLoader: the bootstrap scene '{}' is not loaded",
                           CoreSettings::kBootstrapScene);
        co_return;
    }
    PoolManager::ClearPool();
    SetSplashShown(true);

    // Fetched before the next line changes the active scene; afterwards it would be the bootstrap
    // scene, and the old scene would stay loaded.
    engine::Scene* active = scenes.GetActiveScene();
    scenes.SetActiveScene(*bootstrap);
    if (active != nullptr && active != bootstrap) {
        const auto unload = scenes.UnloadSceneAsync(*active);
        while (!unload->IsDone()) {
            co_await engine::NextFrame(_runtime->Tasks());
        }
    }
    const auto load = scenes.LoadSceneAsync(index, engine::LoadSceneMode::Additive);
    while (!load->IsDone()) {
        co_await engine::NextFrame(_runtime->Tasks());
    }
    // When no scene is found for the index, the bootstrap scene stays active and the splash is
    // still hidden.
    if (engine::Scene* loaded = scenes.GetSceneByBuildIndex(index)) {
        scenes.SetActiveScene(*loaded);
    }
    SetSplashShown(false);
}

void SceneLoader::SetSplashShown(bool shown) const {
    // The splash is optional: without an instance the switch runs on with nothing shown.
    if (SplashScreenController* splash = SplashScreenController::Instance(*_runtime)) {
        splash->SetScreenActive(shown);
    }
}

}  // namespace Vesk
