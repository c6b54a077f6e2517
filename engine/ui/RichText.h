#pragma once
// A text split into styled runs: each run is a stretch of characters on one line with one colour
// and one font size (canvas units). Lines are counted from 0; a line with no run is empty.

#include <string>
#include <vector>

#include "engine/math/Colour.h"

namespace engine {

struct TextRun {
    std::string text;
    Colour colour;
    float fontSize = 0.0f;
    int line = 0;

    bool operator==(const TextRun&) const = default;
};

struct RichText {
    std::vector<TextRun> runs;
    // 0 for an empty text, else one more than the number of line breaks.
    int lineCount = 0;

    // The characters without markup, lines joined by '\n'.
    [[nodiscard]] std::string PlainText() const;
};

}  // namespace engine
