#pragma once
// The one drawing path of the window and offscreen presenters: each frame it clears to the
// background colour, draws the world through the main camera, then the UI canvases on top, all
// on the SDL_Renderer it was given. Present or read the renderer afterwards.

#include <SDL.h>

#include "engine/math/Colour.h"
#include "engine/present/FontLibrary.h"
#include "engine/present/SdlPainter.h"
#include "engine/present/UiPainter.h"
#include "engine/present/WorldPainter.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class Runtime;

class SdlCanvas {
public:
    static constexpr Colour kDefaultBackground{0.11f, 0.13f, 0.17f, 1.0f};

    // The renderer is borrowed and must outlive the canvas. Throws when the fonts cannot open.
    SdlCanvas(SDL_Renderer& renderer, SpriteLibrary sprites, FontFiles fonts = {});
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    [[nodiscard]] Colour Background() const { return _background; }
    [[nodiscard]] SdlPainter& Painter() { return _painter; }

    void SetBackground(Colour colour) { _background = colour; }
    // Draws the runtime's world and UI as they are now.
    void Draw(Runtime& runtime);

private:
    SdlPainter _painter;
    WorldPainter _world{_painter};
    UiPainter _ui{_painter};
    Colour _background = kDefaultBackground;
};

}  // namespace engine
