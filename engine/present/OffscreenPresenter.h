#pragma once
// Draws frames with SDL's software renderer onto a surface in memory, so they can be read back or
// saved as PNG files with no display at all (no SDL video subsystem is started). The screen is
// the surface's size; frames advance by fixed steps.

#include <SDL.h>

#include <filesystem>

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

    // Sets the screen to the surface's size; there is no input.
    [[nodiscard]] bool PollEvents(Runtime& runtime) override;
    void Present(Runtime& runtime) override;
    // Writes the last frame drawn as a PNG file; false, with the reason logged, when it cannot.
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

private:
    SurfaceHandle _surface;
    RendererHandle _renderer;
    SdlCanvas _canvas;
};

}  // namespace engine
