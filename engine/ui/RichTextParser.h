#pragma once
// Turns a text with light markup into styled runs. Understood: <color=#RRGGBB> and
// <color=#RRGGBBAA> (quotes around the value allowed; the tag's alpha multiplies the base
// alpha) closed by </color>; <size=N>, <size=N%> (of the base size) and <size=+N>/<size=-N>
// closed by </size>; tags nest. A line break is '\n' or the two characters "\n". Tag names
// ignore case. Anything else in angle brackets, a tag with a bad value, and a '<' with no '>'
// stay as literal text; a closing tag with nothing open is dropped.

#include <string_view>

#include "engine/math/Colour.h"
#include "engine/ui/RichText.h"

namespace engine {

class RichTextParser {
public:
    static RichText Parse(std::string_view text, Colour baseColour, float baseSize);
    // Splits lines only, no markup.
    static RichText Plain(std::string_view text, Colour baseColour, float baseSize);
};

}  // namespace engine
