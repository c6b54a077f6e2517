/*
 * Lays text out in two passes. The first sorts the runs into their lines and adds up widths and
 * heights from the caller's metrics; the second needs those totals to align the block and each
 * line, and emits the pieces from top to bottom.
 */
#include "engine/present/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Points at runs owned by the block's rich text, so it must not outlive the call to Lay.
struct Line {
    std::vector<const TextRun*> runs;
    float width = 0.0f;
    float height = 0.0f;
};

// The UTF-8 code points of a text, each as its own string.
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        // The lead byte tells the sequence length: 0xC3 starts a two-byte character. A stray
        // continuation byte counts as one character, so the loop still advances.
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // A sequence cut off by the end of the text yields just the bytes that are left.
        length = std::min(length, text.size() - i);
        points.push_back(text.substr(i, length));
        i += length;
    }
    return points;
}

}  // namespace

int TextLayout::PixelSize(float fontSize, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
}

std::vector<TextPiece> TextLayout::Lay(const TextBlock& block, const ScreenRect& rect,
                                       const TextMetrics& metrics) {
    std::vector<TextPiece> pieces;
    if (block.runs == nullptr || block.runs->lineCount == 0) {
        return pieces;
    }
    std::vector<Line> lines(static_cast<std::size_t>(block.runs->lineCount));
    for (const TextRun& run : block.runs->runs) {
        // Runs naming a line outside the block are skipped, which keeps the index below in range.
        if (run.line >= 0 && run.line < block.runs->lineCount) {
            lines[static_cast<std::size_t>(run.line)].runs.push_back(&run);
        }
    }
    const float emptyLine = metrics.lineHeight(PixelSize(block.fontSize, block.pixelsPerUnit));
    float blockHeight = 0.0f;
    for (Line& line : lines) {
        line.height = line.runs.empty() ? emptyLine : 0.0f;
        for (const TextRun* run : line.runs) {
            const int size = PixelSize(run->fontSize, block.pixelsPerUnit);
            line.width += metrics.width(run->text, size);
            line.height = std::max(line.height, metrics.lineHeight(size));
        }
        blockHeight += line.height;
    }

    const float alignX = AlignmentOnAxis(block.alignment, 0);
    // The spare height may be negative: with a factor of 0.5, a block 60 high in a rect of 100
    // starts 20 down, and one 140 high starts 20 above the rect.
    float top = rect.y + (rect.height - blockHeight) * AlignmentOnAxis(block.alignment, 1);
    const std::vector<float> noAlphas;
    const std::vector<float>& alphas =
        block.characterAlphas != nullptr ? *block.characterAlphas : noAlphas;
    // Runs on across runs and lines without restarting, matching the indexing of the alphas.
    std::size_t character = 0;
    for (const Line& line : lines) {
        float x = rect.x + (rect.width - line.width) * alignX;
        for (const TextRun* run : line.runs) {
            const int size = PixelSize(run->fontSize, block.pixelsPerUnit);
            const float runTop = top + line.height - metrics.lineHeight(size);
            const Colour colour = run->colour.WithAlpha(run->colour.a * block.alpha);
            if (alphas.empty()) {
                pieces.push_back({run->text, size, colour, {x, runTop}});
                character += CodePoints(run->text).size();
            } else {
                std::string prefix;
                for (std::string& point : CodePoints(run->text)) {
                    const float factor = character < alphas.size() ? alphas[character] : 1.0f;
                    // Measures the whole text before this character instead of summing single
                    // widths, so kerning inside the prefix counts. The prefix must grow before the
                    // character is moved into its piece.
                    const float left = x + metrics.width(prefix, size);
                    prefix += point;
                    pieces.push_back({std::move(point),
                                      size,
                                      colour.WithAlpha(colour.a * factor),
                                      {left, runTop}});
                    ++character;
                }
            }
            x += metrics.width(run->text, size);
        }
        top += line.height;
    }
    return pieces;
}

}  // namespace engine
