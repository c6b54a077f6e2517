/*
 * Opens the SDL window and renderer, then serves each frame in two steps: PollEvents brings the
 * runtime up to date with the window, and Present draws it and shows the result. Setup failures
 * throw with SDL's reason, except that a missing accelerated renderer falls back to software.
 */
#include "engine/present/WindowPresenter.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

WindowHandle MakeWindow(const WindowOptions& options) {
    WindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                         SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
    if (!window) {
        throw std::runtime_error(std::string("Window: cannot open a window (") + SDL_GetError() +
                                 ")");
    }
    return window;
}

RendererHandle MakeRenderer(SDL_Window& window, bool vsync) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    RendererHandle renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | sync));
    if (!renderer) {
        // Logged before the second attempt, which could replace SDL's error text.
        Log::Warning("Window: no accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE | sync));
    }
    if (!renderer) {
        throw std::runtime_error(std::string("Window: cannot make a renderer (") + SDL_GetError() +
                                 ")");
    }
    SDL_RendererInfo info{};
    // Only feeds the log, so a failure here is passed over.
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0) {
        Log::Info("Window: drawing with the '{}' renderer on the '{}' video driver", info.name,
                  SDL_GetCurrentVideoDriver());
    }
    return renderer;
}

}  // namespace

WindowPresenter::VideoSession::VideoSession() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Window: no display (") + SDL_GetError() + ")");
    }
}

WindowPresenter::VideoSession::~VideoSession() {
    // SDL counts subsystem initialisations, so this gives back just the one taken by the
    // constructor.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Members are built in declaration order: video session, window, renderer, canvas. Each needs the
// ones before it, and destruction runs in reverse, so reordering the fields would break both. If a
// later step throws, those already built are released.
WindowPresenter::WindowPresenter(SpriteLibrary sprites, WindowOptions options, FontFiles fonts)
    : _window(MakeWindow(options)),
      _renderer(MakeRenderer(*_window, options.vsync)),
      _canvas(*_renderer, std::move(sprites), std::move(fonts)) {}

bool WindowPresenter::PollEvents(Runtime& runtime) {
    // Done before draining so event handling sees the current size, and again afterwards because
    // the events may include a resize.
    UpdateScreen(runtime);
    const bool keepRunning = _events.Drain(runtime);
    UpdateScreen(runtime);
    ApplySleepTimeout(runtime);
    return keepRunning;
}

void WindowPresenter::Present(Runtime& runtime) {
    _canvas.Draw(runtime);
    SDL_RenderPresent(_renderer.get());
}

void WindowPresenter::UpdateScreen(Runtime& runtime) const {
    int width = 0;
    int height = 0;
    // If SDL cannot tell the size, the screen keeps its last one.
    if (SDL_GetRendererOutputSize(_renderer.get(), &width, &height) == 0) {
        runtime.GetScreen().SetSize(width, height);
    }
}

void WindowPresenter::ApplySleepTimeout(const Runtime& runtime) {
    const bool maySleep = runtime.GetScreen().GetSleepTimeout() == SleepTimeout::SystemSetting;
    // Calls SDL only when the saver's state differs from the one wanted. Every timeout other than
    // SystemSetting keeps the saver off.
    if ((SDL_IsScreenSaverEnabled() == SDL_TRUE) == maySleep) {
        return;
    }
    if (maySleep) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

}  // namespace engine
