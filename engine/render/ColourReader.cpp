/*
 * Reads colours from hex text or JSON and writes them back as hex digits. ReadAssetColour hands
 * strings to ParseHexColour, which reports bad text as an empty result, and turns that into a
 * failure of the field.
 */
#include "engine/render/ColourReader.h"

#include "engine/core/JsonText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace engine {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Colour> ParseHexColour(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    // Alpha starts at 1, so six digits or three elements leave it opaque.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    // Seven characters give three passes, nine give four; the length check above ensures that each
    // pass has both digits.
    for (std::size_t i = 0; 1 + i * 2 < text.size(); ++i) {
        const auto high = HexDigit(text[1 + i * 2]);
        const auto low = HexDigit(text[2 + i * 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        // "80" is 8 * 16 + 0 = 128, which becomes about 0.502.
        channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

std::string HexColourText(Colour colour) {
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    text.reserve(8);
    for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
        // Clamping first keeps the value within two digits. 0.5 gives 127.5, rounded to 128 and
        // written as "80".
        const int value = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        text.push_back(kDigits[static_cast<std::size_t>(value / 16)]);
        text.push_back(kDigits[static_cast<std::size_t>(value % 16)]);
    }
    return text;
}

Colour ReadAssetColour(const JsonReader& reader) {
    const nlohmann::json& node = reader.Node();
    if (node.is_array() && (node.size() == 3 || node.size() == 4)) {
        std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
        const std::vector<JsonReader> elements = reader.Elements();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // The range 0 to 1 is passed along with each element read.
            channels[i] = elements[i].As<float>(0.0f, 1.0f);
        }
        return Colour{channels[0], channels[1], channels[2], channels[3]};
    }
    if (node.is_string()) {
        if (const auto colour = ParseHexColour(node.get_ref<const std::string&>())) {
            return *colour;
        }
    }
    // Reached by malformed strings, arrays of other lengths and other JSON types alike.
    reader.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], found " +
                JsonPreview(node));
}

}  // namespace engine
