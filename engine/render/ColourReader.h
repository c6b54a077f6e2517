#pragma once
// Colours in designer data: "#RRGGBB" or "#RRGGBBAA" (hex digits, either case), or [r, g, b] or
// [r, g, b, a] with channels in [0, 1]; alpha defaults to opaque. Anything else fails with an
// AssetError at the field's pointer.
// HexColourText writes the eight upper-case digits RRGGBBAA of a colour (channels clamped into
// [0, 1], each taken to the nearest of 0..255), the form rich-text colour tags take.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Colour.h"
#include "engine/resources/JsonReader.h"

namespace engine {

[[nodiscard]] std::optional<Colour> ParseHexColour(std::string_view text);
[[nodiscard]] std::string HexColourText(Colour colour);
[[nodiscard]] Colour ReadAssetColour(const JsonReader& reader);

}  // namespace engine
