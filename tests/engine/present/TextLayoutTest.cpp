/*
 * Parses marked-up text into runs, lays them out in a fixed rectangle and checks the position,
 * size and colour of the resulting pieces. The Lay helper fills a TextBlock and passes it on with
 * made-up metrics, so every expected position can be worked out by hand and no font is needed.
 * Positions are the top left corners of pieces in pixels, with y growing downwards.
 */
#include "engine/present/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichTextParser.h"

namespace {

using engine::Alignment;
using engine::Colour;
using engine::RichText;
using engine::RichTextParser;
using engine::TextBlock;
using engine::TextLayout;
using engine::TextMetrics;
using engine::TextPiece;

// Every character is half its pixel size wide; a line is its pixel size tall.
const TextMetrics kMetrics{
    [](const std::string& text, int size) { return static_cast<float>(text.size()) * size * 0.5f; },
    [](int size) { return static_cast<float>(size); }};

// Spans x 10 to 210 and y 20 to 120; the right and bottom alignments measure back from 210 and
// 120.
constexpr engine::ScreenRect kRect{10.0f, 20.0f, 200.0f, 100.0f};

std::vector<TextPiece> Lay(const RichText& runs, Alignment alignment,
                           const std::vector<float>* alphas = nullptr, float alpha = 1.0f,
                           float pixelsPerUnit = 1.0f) {
    TextBlock block;
    // The block holds pointers to the runs and alphas, so both must live through the call. A
    // temporary passed as the argument does, since it lasts to the end of the caller's full
    // expression.
    block.runs = &runs;
    block.characterAlphas = alphas;
    block.alignment = alignment;
    block.fontSize = 20.0f;
    block.pixelsPerUnit = pixelsPerUnit;
    block.alpha = alpha;
    return TextLayout::Lay(block, kRect, kMetrics);
}

TEST(TextLayoutTest, AlignmentPlacesTheBlockAndEachLine) {
    // Two lines: "abcd" (40 px wide) and "ab" (20 px), 20 px tall each.
    const RichText runs = RichTextParser::Parse("abcd\nab", Colour::White(), 20.0f);
    struct Case {
        Alignment alignment;
        engine::Vec2 first;
        engine::Vec2 second;
    };
    // The block is 40 tall, so centring starts it at 20 + (100 - 40) / 2 = 50. Each line is
    // centred by its own width: 10 + (200 - 40) / 2 = 90 for the first and 10 + (200 - 20) / 2 =
    // 100 for the second.
    const std::vector<Case> cases{
        {Alignment::UpperLeft, {10.0f, 20.0f}, {10.0f, 40.0f}},
        {Alignment::MiddleCenter, {90.0f, 50.0f}, {100.0f, 70.0f}},
        {Alignment::LowerRight, {170.0f, 80.0f}, {190.0f, 100.0f}},
    };
    for (const Case& test : cases) {
        const std::vector<TextPiece> pieces = Lay(runs, test.alignment);
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(pieces[0].text, "abcd");
        EXPECT_EQ(pieces[0].topLeft, test.first) << static_cast<int>(test.alignment);
        EXPECT_EQ(pieces[1].topLeft, test.second) << static_cast<int>(test.alignment);
    }
}

TEST(TextLayoutTest, RunsFollowEachOtherOnTheTallestRunsLine) {
    const RichText runs = RichTextParser::Parse("ab<size=40>CD</size><color=#FF0000>e</color>",
                                                Colour::White(), 20.0f);
    const std::vector<TextPiece> pieces = Lay(runs, Alignment::UpperLeft);
    ASSERT_EQ(pieces.size(), 3u);
    // The 40 px run makes the line 40 tall; the smaller runs sit on its bottom.
    EXPECT_EQ(pieces[0].topLeft, (engine::Vec2{10.0f, 40.0f}));
    // "ab" is 20 wide, which puts "CD" at 30. "CD" is 2 * 40 * 0.5 = 40 wide, which puts "e" at
    // 70.
    EXPECT_EQ(pieces[1].topLeft, (engine::Vec2{30.0f, 20.0f}));
    EXPECT_EQ(pieces[1].pixelSize, 40);
    EXPECT_EQ(pieces[2].topLeft, (engine::Vec2{70.0f, 40.0f}));
    EXPECT_EQ(pieces[2].colour, (Colour{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(TextLayoutTest, SizesScaleWithPixelsPerUnitAndAlphaMultiplies) {
    const RichText runs = RichTextParser::Parse("ab", Colour{1.0f, 1.0f, 1.0f, 0.5f}, 20.0f);
    const std::vector<TextPiece> pieces = Lay(runs, Alignment::UpperLeft, nullptr, 0.5f, 1.5f);
    ASSERT_EQ(pieces.size(), 1u);
    // 20 units at 1.5 pixels each make 30 pixels. The run's alpha of 0.5 is multiplied by the
    // block's 0.5.
    EXPECT_EQ(pieces[0].pixelSize, 30);
    EXPECT_FLOAT_EQ(pieces[0].colour.a, 0.25f);
}

TEST(TextLayoutTest, CharacterAlphasSplitTheTextIntoCharactersAcrossLines) {
    // "né" has a two-byte character; line breaks do not count as characters.
    const RichText runs = RichTextParser::Parse("n\xC3\xA9\nx", Colour::White(), 20.0f);
    // One entry each for n, é and x. If the line break used one up, the 0 would go to it and not
    // to x.
    const std::vector<float> alphas{1.0f, 0.5f, 0.0f};
    const std::vector<TextPiece> pieces = Lay(runs, Alignment::UpperLeft, &alphas);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "n");
    EXPECT_EQ(pieces[1].text, "\xC3\xA9");
    EXPECT_EQ(pieces[1].topLeft, (engine::Vec2{20.0f, 20.0f}));
    EXPECT_FLOAT_EQ(pieces[1].colour.a, 0.5f);
    EXPECT_EQ(pieces[2].text, "x");
    EXPECT_EQ(pieces[2].topLeft, (engine::Vec2{10.0f, 40.0f}));
    // A character with alpha 0 still yields a piece, so the count of three includes it.
    EXPECT_FLOAT_EQ(pieces[2].colour.a, 0.0f);
}

TEST(TextLayoutTest, EmptyLinesKeepTheTextsLineHeight) {
    const RichText runs = RichTextParser::Parse("a\n\nb", Colour::White(), 20.0f);
    const std::vector<TextPiece> pieces = Lay(runs, Alignment::UpperLeft);
    ASSERT_EQ(pieces.size(), 2u);
    // The empty line yields no piece but takes up its 20 pixels: 20 + 2 * 20 = 60.
    EXPECT_EQ(pieces[1].topLeft.y, 60.0f);
    EXPECT_TRUE(
        Lay(RichTextParser::Parse("", Colour::White(), 20.0f), Alignment::UpperLeft).empty());
}

}  // namespace
