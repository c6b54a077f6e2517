#pragma once
// Turns a recipe into samples: each layer's plays are rendered and summed, the sum is scaled by
// the recipe's gain and clamped to [-1, 1]. The same recipe always gives the same samples.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRecipe.h"

namespace engine {

[[nodiscard]] AudioClip SynthesiseClip(std::string id, const ClipRecipe& recipe);

}  // namespace engine
