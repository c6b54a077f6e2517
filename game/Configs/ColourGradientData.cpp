/*
 * Reads colour keys from JSON, checking range, order and count on the way in, and turns the stored
 * keys into the engine's gradient, which takes colour and alpha as separate key lists.
 */
#include "game/Configs/ColourGradientData.h"

#include "game/Configs/ConfigReading.h"

#include <utility>

namespace Vesk::Brimholds::Data {

ColourGradientData ColourGradientData::FromJson(const engine::JsonReader& reader) {
    ColourGradientData gradient;
    const engine::JsonReader keys = reader.Child("Keys");
    for (const engine::JsonReader& element : keys.Elements()) {
        const Key key{.Time = element.Required<float>("Time", 0.0f, 1.0f),
                      .Colour = RequiredColour(element, "Colour")};
        // Equal times pass: 0.5 followed by 0.5 is accepted, while 0.5 followed by 0.4 fails at
        // the later key's Time.
        if (!gradient.Keys.empty() && key.Time < gradient.Keys.back().Time) {
            element.Child("Time").Fail("keys must be in time order");
        }
        gradient.Keys.push_back(key);
    }
    if (gradient.Keys.empty()) {
        keys.Fail("expected at least one colour key");
    }
    return gradient;
}

engine::ColourGradient ColourGradientData::Gradient() const {
    std::vector<engine::ColourGradient::ColourKey> colours;
    std::vector<engine::ColourGradient::AlphaKey> alphas;
    for (const Key& key : Keys) {
        // Both lists get one entry per key at the same time.
        colours.push_back({.colour = key.Colour, .time = key.Time});
        alphas.push_back({.alpha = key.Colour.a, .time = key.Time});
    }
    return engine::ColourGradient(std::move(colours), std::move(alphas));
}

}  // namespace Vesk::Brimholds::Data
