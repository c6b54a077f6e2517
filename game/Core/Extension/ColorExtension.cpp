/*
 * Reads the colour of a sprite renderer or image, replaces its alpha through the header's colour
 * overload and writes it back.
 */
#include "game/Core/Extension/ColorExtension.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Vesk::ColorExtension {

void SetAlpha(engine::SpriteRenderer& renderer, float alpha) {
    renderer.SetColour(SetAlpha(renderer.GetColour(), alpha));
}

void SetAlpha(engine::Image& image, float alpha) {
    image.SetColour(SetAlpha(image.GetColour(), alpha));
}

}  // namespace Vesk::ColorExtension
