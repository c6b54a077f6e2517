#pragma once
// Shows the game in a resizable SDL window: an accelerated renderer when there is one (software
// otherwise), synchronised with the display when asked. Each frame it reads the window's events
// (mouse and touches as pointers, keys by name, resizes, focus, minimising, closing), applies the
// screen's sleep timeout to the system's screen saver and draws through SdlCanvas.

#include <string>

#include "engine/core/Screen.h"
#include "engine/present/FontLibrary.h"
#include "engine/present/Presenter.h"
#include "engine/present/SdlCanvas.h"
#include "engine/present/SdlEventPump.h"
#include "engine/present/SdlHandles.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

struct WindowOptions {
    std::string title = "Brimholds";
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool vsync = true;
};

class WindowPresenter final : public Presenter {
public:
    // Throws std::runtime_error with SDL's reason when there is no display to open a window on,
    // no renderer for it, or when the fonts cannot open.
    explicit WindowPresenter(SpriteLibrary sprites, WindowOptions options = {},
                             FontFiles fonts = {});

    [[nodiscard]] bool RunsInRealTime() const override { return true; }
    [[nodiscard]] SdlCanvas& Canvas() { return _canvas; }

    [[nodiscard]] bool PollEvents(Runtime& runtime) override;
    void Present(Runtime& runtime) override;

private:
    // Holds SDL's video and event subsystems for the window's lifetime.
    class VideoSession {
    public:
        VideoSession();
        ~VideoSession();
        VideoSession(const VideoSession&) = delete;
        VideoSession& operator=(const VideoSession&) = delete;
    };

    // The screen follows the renderer's output size.
    void UpdateScreen(Runtime& runtime) const;
    // The screen saver runs only when the screen may sleep.
    static void ApplySleepTimeout(const Runtime& runtime);

    VideoSession _video;
    WindowHandle _window;
    RendererHandle _renderer;
    SdlCanvas _canvas;
    SdlEventPump _events;
};

}  // namespace engine
