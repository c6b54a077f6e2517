#pragma once
// Layer-mask helpers on plain int masks: one bit per layer, layer numbers taken mod 32.

#include <span>
#include <string_view>

namespace Vesk::LayerMaskExtension {

[[nodiscard]] int Inverse(int mask);
[[nodiscard]] int Combined(int mask, int other);

// Bit (layer mod 32) of the mask.
[[nodiscard]] bool Includes(int mask, int layer);
// The same for the named layer; a name no layer has (-1) tests bit 31.
[[nodiscard]] bool Includes(int mask, std::string_view layerName);
// True when every layer's bit is set (true for none).
[[nodiscard]] bool IncludesAll(int mask, std::span<const int> layers);
// True when some layer's bit is set (false for none).
[[nodiscard]] bool IncludesAny(int mask, std::span<const int> layers);

// log2 of the mask rounded to the nearest int, halves to even: the layer of a one-layer mask. A
// mask of 0 or below gives the lowest int.
[[nodiscard]] int LayerMaskToInt(int mask);
// The mask holding only this layer: 1 shifted left by (layer mod 32).
[[nodiscard]] int IntToLayer(int layer);

}  // namespace Vesk::LayerMaskExtension
