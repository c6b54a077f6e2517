#pragma once
// A colour gradient as designer data: colour keys at normalised times in [0, 1], in time order.

#include "engine/math/Colour.h"
#include "engine/render/ColourGradient.h"
#include "engine/resources/JsonReader.h"

#include <vector>

namespace Vesk::Brimholds::Data {

struct ColourGradientData {
    struct Key {
        float Time = 0.0f;
        engine::Colour Colour;
    };

    std::vector<Key> Keys;

    // {"Keys": [{"Time", "Colour"}, ...]}, at least one key.
    [[nodiscard]] static ColourGradientData FromJson(const engine::JsonReader& reader);
    // The gradient with each key's colour and alpha at its time.
    [[nodiscard]] engine::ColourGradient Gradient() const;
};

}  // namespace Vesk::Brimholds::Data
