/*
 * Paints one frame in a fixed order, background, world, then UI, so later layers cover earlier
 * ones.
 */
#include "engine/present/SdlCanvas.h"

namespace engine {

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, SpriteLibrary sprites, FontFiles fonts)
    : _painter(renderer, std::move(sprites), std::move(fonts)) {}

void SdlCanvas::Draw(Runtime& runtime) {
    _painter.Clear(_background);
    _world.Paint(runtime);
    _ui.Paint(runtime);
}

}  // namespace engine
