#pragma once
// Colour helpers.

#include "engine/math/Colour.h"

namespace Vesk::ColorExtension {

// The colour with the new alpha and the same red, green and blue.
[[nodiscard]] constexpr engine::Colour SetAlpha(engine::Colour colour, float alpha) {
    return colour.WithAlpha(alpha);
}

}  // namespace Vesk::ColorExtension
