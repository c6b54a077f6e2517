/*
 * Runs the start-up as one coroutine. Construct must come before Start, because Start and the
 * coroutines dereference the stored settings and analytics without checking them again. Start does
 * the synchronous set-up and launches LoadGame, which awaits ImportSheets and then LoadNextScene.
 * Progress and visibility reach the splash through two helpers that look it up on each call and do
 * nothing when there is none.
 */
#include "game/Core/Bootstrapper.h"

#include "engine/async/Cancellation.h"
#include "engine/async/FrameWait.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/AdsController.h"
#include "game/UI/Splash/SplashScreenController.h"
#include "game/Utility/ArgumentNullError.h"

#include <algorithm>
#include <exception>

namespace Vesk {

void Bootstrapper::Construct(Dependencies dependencies) {
    if (!dependencies.coreSettings) {
        throw Utility::ArgumentNullError("coreSettings");
    }
    if (!dependencies.analytics) {
        throw Utility::ArgumentNullError("analytics");
    }
    // Stored only after both checks, so a call that throws leaves the earlier dependencies in
    // place.
    _deps = std::move(dependencies);
}

void Bootstrapper::Start() {
    engine::Runtime& runtime = GetRuntime();
    const CoreSettings& settings = *_deps.coreSettings;
    runtime.GetTime().SetTargetFrameRate(settings.TargetFrameRateValue());
    runtime.GetScreen().SetSleepTimeout(settings.EnableSleep() ? engine::SleepTimeout::SystemSetting
                                                               : engine::SleepTimeout::NeverSleep);
    _deps.analytics->Initialize();
    if (AdsController* ads = AdsController::Instance(runtime)) {
        ads->Init();
    }
    // Nothing awaits this task, so LoadGame logs its own import and load errors; the lifetime
    // token lets it be cancelled.
    LoadGame().WithCancellation(LifetimeToken()).Forget();
}

engine::Task<> Bootstrapper::LoadGame() {
    engine::Runtime& runtime = GetRuntime();
    const CoreSettings& settings = *_deps.coreSettings;
    // An enabled counter without a template object is skipped silently.
    if (settings.FpsCounterEnabled() && _deps.fpsCounter) {
        runtime.Instantiate(*_deps.fpsCounter);
    }
    if (!settings.IsCoreStart()) {
        SetSplashShown(false);
        runtime.Destroy(GetGameObject());
        co_return;
    }
    SetSplashShown(true);
    // Taken before the first await, while the bootstrap scene is still the active one: build index
    // 0 gives target 1.
    const int target = runtime.Scenes().GetActiveScene()->BuildIndex() + 1;

    if (settings.EnableGoogleSheet()) {
        try {
            co_await ImportSheets();
        } catch (const engine::OperationCanceled&) {
            // Passed on ahead of the general handler, so a cancellation is not logged as a failed
            // import and nothing further is loaded.
            throw;
        } catch (const std::exception& error) {
            engine::Log::Error(
                "Start-up: the balance sheet import failed ({}); the game loads "
                "with the balance it has",
                error.what());
        }
    }
    try {
        co_await LoadNextScene(target);
        if (engine::Scene* scene = runtime.Scenes().GetSceneByBuildIndex(target)) {
            // An additive load leaves the old scene in place, so the new one is made active
            // explicitly once loading is done.
            runtime.Scenes().SetActiveScene(*scene);
        }
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error("Start-up: the scene at build index {} did not load ({})", target,
                           error.what());
    }
    // Reached after a logged failure as well as after success; a cancellation skips it.
    SetSplashShown(false);
    runtime.Destroy(GetGameObject());
}

engine::Task<> Bootstrapper::ImportSheets() {
    if (!_deps.googleSheetParser || !_deps.sheetsImporter) {
        engine::Log::Warning(
            "Start-up: the balance sheet import is enabled but no sheet parser or importer is "
            "bound; the game loads with the balance it has");
        co_return;
    }
    co_await _deps.sheetsImporter->DownloadAndParseSheet(*_deps.googleSheetParser,
                                                         _deps.coreSettings->SheetsUpdate());
}

engine::Task<> Bootstrapper::LoadNextScene(int index) {
    engine::Runtime& runtime = GetRuntime();
    const CoreSettings& settings = *_deps.coreSettings;
    const std::shared_ptr<engine::AsyncOperation> operation =
        runtime.Scenes().LoadSceneAsync(index, engine::LoadSceneMode::Additive);
    if (settings.UseDelayLoad()) {
        operation->SetAllowSceneActivation(false);
        const int frames = settings.ValueDelayFrame();
        int count = 0;
        // Leaves only when the frame count is reached and the load has progressed to its held
        // point, so a slow load can push count past frames. With 120 frames, count 30 shows 0.25;
        // with 0 frames the bar stays at 0.
        while (count < frames || operation->Progress() < engine::SceneManager::kHeldProgress) {
            ++count;
            ShowProgress(frames == 0 ? 0.0f
                                     : static_cast<float>(count) / static_cast<float>(frames));
            co_await engine::NextFrame(runtime.Tasks(), LifetimeToken());
        }
        // The activation held back above is released before waiting for the operation to finish.
        operation->SetAllowSceneActivation(true);
    }
    while (!operation->IsDone()) {
        // With the delay the bar has followed the frame count, so the load's own progress must not
        // overwrite it.
        if (!settings.UseDelayLoad()) {
            ShowProgress(operation->Progress());
        }
        co_await engine::NextFrame(runtime.Tasks(), LifetimeToken());
    }
}

// The clamp matters when the frame count runs past its target, which would give a value above 1.
void Bootstrapper::ShowProgress(float value) const {
    if (SplashScreenController* splash = SplashScreenController::Instance(GetRuntime())) {
        splash->ChangeValueProgress(std::clamp(value, 0.0f, 1.0f));
    }
}

void Bootstrapper::SetSplashShown(bool shown) const {
    if (SplashScreenController* splash = SplashScreenController::Instance(GetRuntime())) {
        splash->SetScreenActive(shown);
    }
}

}  // namespace Vesk
