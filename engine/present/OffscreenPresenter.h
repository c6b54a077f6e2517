#pragma once
// Draws frames with SDL's software renderer onto a surface in memory, so they can be read back or
// saved as PNG files with no display at all (no SDL video subsystem is started). The screen is
// the surface's size; frames advance by fixed steps. Told which frame to keep, it draws that one
// alone and lets the others run undrawn, as fast as a headless run.

#include <SDL.h>

#include <filesystem>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/present/FontLibrary.h"
#include "engine/present/Presenter.h"
#include "engine/present/SdlCanvas.h"
#include "engine/present/SdlHandles.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class OffscreenPresenter final : public Presenter {
public:
    // Throws std::runtime_error with SDL's reason when the surface or renderer cannot be made,
    // or when the fonts cannot open.
    explicit OffscreenPresenter(SpriteLibrary sprites, int width = Screen::kDefaultWidth,
                                int height = Screen::kDefaultHeight, FontFiles fonts = {});

    [[nodiscard]] bool RunsInRealTime() const override { return false; }
    [[nodiscard]] int Width() const { return _surface->w; }
    [[nodiscard]] int Height() const { return _surface->h; }
    [[nodiscard]] SdlCanvas& Canvas() { return _canvas; }
    // One pixel of the last frame drawn; transparent black outside the surface.
    [[nodiscard]] SDL_Color PixelAt(int x, int y) const;

    // Frames presented so far, drawn or not.
    [[nodiscard]] long FramesPresented() const { return _framesPresented; }
    [[nodiscard]] long FramesDrawn() const { return _framesDrawn; }

    // Only the frame of this number (counted from 1) is drawn; none resets to drawing each one.
    void DrawOnlyFrame(std::optional<long> frame) { _onlyFrame = frame; }
    // Sets the screen to the surface's size; there is no input.
    [[nodiscard]] bool PollEvents(Runtime& runtime) override;
    void Present(Runtime& runtime) override;
    // Writes the last frame drawn as a PNG file; false, with the reason logged, when it cannot or
    // when no frame has been drawn.
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

private:
    SurfaceHandle _surface;
    RendererHandle _renderer;
    SdlCanvas _canvas;
    std::optional<long> _onlyFrame;
    long _framesPresented = 0;
    long _framesDrawn = 0;
};

}  // namespace engine
