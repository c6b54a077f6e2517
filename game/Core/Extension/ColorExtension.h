#pragma once
// Colour helpers: a colour with another alpha, and setting the alpha of what draws a colour.

#include "engine/math/Colour.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Vesk::ColorExtension {

// The colour with the new alpha and the same red, green and blue.
[[nodiscard]] constexpr engine::Colour SetAlpha(engine::Colour colour, float alpha) {
    return colour.WithAlpha(alpha);
}

// Sets the alpha of the renderer's (base) or the image's colour in place, keeping its red,
// green and blue.
void SetAlpha(engine::SpriteRenderer& renderer, float alpha);
void SetAlpha(engine::Image& image, float alpha);

}  // namespace Vesk::ColorExtension
