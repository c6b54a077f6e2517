// brimholds: reads the flags, loads the designer data, picks a presenter (window, headless or
// one offscreen screenshot), loads the game scene over the player's data folder and runs the frame
// loop.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/present/Application.h"
#include "engine/present/HeadlessPresenter.h"
#include "engine/present/OffscreenPresenter.h"
#include "engine/present/WindowPresenter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataPaths.h"
#include "game/Scenes/GameSession.h"
#include "game/Scenes/QuickBattle.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

std::filesystem::path AssetRoot(const brimholds::CommandLine& options) {
    if (options.assets) {
        return *options.assets;
    }
    if (const char* fromEnvironment = std::getenv("BRIMHOLDS_ASSETS_DIR");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return BRIMHOLDS_ASSETS_DIR;
}

// The clips and mixer are read in every mode (the sound services need the mixer groups); sound
// plays through SDL_mixer in a window when a device opens, otherwise it stays recorded.
void StartAudio(engine::Runtime& runtime, const engine::Resources& resources, bool toDevice) {
    auto& audio = runtime.Local<engine::AudioSystem>();
    audio.LoadAssets(resources);
    if (toDevice) {
        audio.UseSdlBackend();
    }
}

int Run(const brimholds::CommandLine& options) {
    const engine::Resources resources(AssetRoot(options));
    engine::SpriteLibrary sprites = engine::SpriteLibrary::Load(resources);
    engine::Runtime runtime(options.seed);

    std::unique_ptr<engine::Presenter> presenter;
    engine::OffscreenPresenter* offscreen = nullptr;
    switch (options.mode) {
        case brimholds::PresentMode::Window:
            presenter = std::make_unique<engine::WindowPresenter>(std::move(sprites));
            break;
        case brimholds::PresentMode::Headless:
            presenter = std::make_unique<engine::HeadlessPresenter>();
            break;
        case brimholds::PresentMode::Screenshot: {
            auto made = std::make_unique<engine::OffscreenPresenter>(std::move(sprites));
            offscreen = made.get();
            presenter = std::move(made);
            break;
        }
    }

    StartAudio(runtime, resources, options.mode == brimholds::PresentMode::Window);
    Vesk::Scenes::GameSession session(runtime, resources, engine::DataPaths().Folder());
    // Nobody can tap in a headless or screenshot run, so the launcher begins the first battle and
    // draws by itself there.
    const bool unattended = options.mode != brimholds::PresentMode::Window;
    auto* launcher = session.LoadGameScene().FindObjectOfType<Vesk::Scenes::QuickBattle>();
    launcher->SetAutoBegin(unattended);
    launcher->SetAutoDraw(unattended);
    engine::Application application(runtime, *presenter);
    const long frames = application.Run(options.FramesToRun());

    if (offscreen != nullptr) {
        if (!offscreen->SavePng(options.screenshot)) {
            return kFailed;
        }
        engine::Log::Info("Screenshot: frame {} written to '{}'", frames,
                          options.screenshot.string());
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view program = argc > 0 ? argv[0] : "brimholds";
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = brimholds::CommandLine::Parse(arguments);
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
        std::fputs(fmt::format("brimholds: {}\n{}", *error, brimholds::CommandLine::Usage(program))
                       .c_str(),
                   stderr);
        return kBadArguments;
    }
    const auto& options = std::get<brimholds::CommandLine>(parsed);
    if (options.help) {
        std::fputs(brimholds::CommandLine::Usage(program).c_str(), stdout);
        return EXIT_SUCCESS;
    }

    int status = kFailed;
    try {
        status = Run(options);
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
    }
    SDL_Quit();
    return status;
}
