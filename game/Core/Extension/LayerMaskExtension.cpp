/*
 * Bit operations on layer masks; the inclusion tests all go through IntToLayer, so they share its
 * wrapping of layer numbers.
 */
#include "game/Core/Extension/LayerMaskExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Layers.h"

namespace Vesk::LayerMaskExtension {

int Inverse(int mask) {
    return ~mask;
}

int Combined(int mask, int other) {
    return mask | other;
}

bool Includes(int mask, int layer) {
    return (mask & IntToLayer(layer)) != 0;
}

bool Includes(int mask, std::string_view layerName) {
    return Includes(mask, engine::NameToLayer(layerName));
}

bool IncludesAll(int mask, std::span<const int> layers) {
    // Layers are tested one by one, stopping at the first that is missing.
    return std::ranges::all_of(layers, [mask](int layer) { return Includes(mask, layer); });
}

bool IncludesAny(int mask, std::span<const int> layers) {
    return std::ranges::any_of(layers, [mask](int layer) { return Includes(mask, layer); });
}

int LayerMaskToInt(int mask) {
    // Bit 31 is the sign bit, so the mask of layer 31 alone is negative and also ends here.
    if (mask <= 0) {
        return std::numeric_limits<int>::min();
    }
    // A mask of 8 gives 3; a mask of several layers gives no exact layer, as 6 has log2 of about
    // 2.58 and gives 3.
    return static_cast<int>(std::nearbyint(std::log2(static_cast<float>(mask))));
}

int IntToLayer(int layer) {
    // In unsigned arithmetic so that bit 31 is a plain shift; mod 32 of negatives wraps up (-1 is
    // 31).
    return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
}

}  // namespace Vesk::LayerMaskExtension
