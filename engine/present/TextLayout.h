#pragma once
// Places a text's styled runs in its screen rect: lines stacked from the top, each line as tall as
// its tallest run, the block and every line aligned as the text asks; runs on a line sit on its
// bottom. With per-character alphas, every character becomes its own piece. Sizes come from the
// caller's font metrics, so the layout itself needs no font.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RichText.h"

namespace engine {

struct TextPiece {
    std::string text;
    int pixelSize = 0;
    Colour colour;
    Vec2 topLeft;

    bool operator==(const TextPiece&) const = default;
};

struct TextMetrics {
    // Pixel width of one line of text at a pixel size.
    std::function<float(const std::string& text, int pixelSize)> width;
    // Pixel height of a line at a pixel size.
    std::function<float(int pixelSize)> lineHeight;
};

struct TextBlock {
    const RichText* runs = nullptr;
    // One factor per character of the plain text (line breaks not counted), or empty.
    const std::vector<float>* characterAlphas = nullptr;
    Alignment alignment = Alignment::UpperLeft;
    // The text's own size in canvas units, for lines with no run.
    float fontSize = 0.0f;
    // Screen pixels per canvas unit (font sizes are in canvas units).
    float pixelsPerUnit = 1.0f;
    // Multiplies every run's alpha (canvas groups).
    float alpha = 1.0f;
};

class TextLayout {
public:
    [[nodiscard]] static int PixelSize(float fontSize, float pixelsPerUnit);
    [[nodiscard]] static std::vector<TextPiece> Lay(const TextBlock& block, const ScreenRect& rect,
                                                    const TextMetrics& metrics);
};

}  // namespace engine
