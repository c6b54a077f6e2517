#pragma once
// The loading screen over everything while start-up loads the game: one instance for the run, on
// an object kept across scene loads. Start-up and the scene loader show it, feed it the load's
// progress (0..1, shown at once) and hide it.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Core/Singleton.h"
#include "game/UI/Element/ProgressBar.h"

#include <string_view>

namespace Vesk {

class SplashScreenController final : public Singleton<SplashScreenController> {
public:
    static constexpr std::string_view kTypeName = "SplashScreenController";

    // The scene objects the bootstrap scene gives it.
    struct Parts {
        // The loading screen itself, shown and hidden as a whole.
        engine::Ref<engine::GameObject> screen;
        engine::Ref<ProgressBar> progressBar;
    };

    SplashScreenController() = default;

    void SetParts(Parts parts) { _parts = std::move(parts); }

    // Commands.
    void SetScreenActive(bool active);
    void SetProgressBarActive(bool active);
    void ChangeValueProgress(float value);

private:
    Parts _parts;
};

}  // namespace Vesk
