/*
 * Passes each command on to the screen object or progress bar handed over in SetParts; a command
 * whose target is not there does nothing, so callers need no check.
 */
#include "game/UI/Splash/SplashScreenController.h"

namespace Vesk {

void SplashScreenController::SetScreenActive(bool active) {
    if (engine::GameObject* screen = _parts.screen.Get()) {
        screen->SetActive(active);
    }
}

void SplashScreenController::SetProgressBarActive(bool active) {
    if (ProgressBar* bar = _parts.progressBar.Get()) {
        bar->GetGameObject().SetActive(active);
    }
}

void SplashScreenController::ChangeValueProgress(float value) {
    if (ProgressBar* bar = _parts.progressBar.Get()) {
        bar->ChangeValue(value);
    }
}

}  // namespace Vesk
