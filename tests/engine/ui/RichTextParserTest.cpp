/*
 * Checks how marked-up text is split into runs that share one colour, font size and line, and how
 * the text component exposes them. The table feeds strings to the parser and compares complete run
 * lists and line counts. The tests after it cover joining runs back into plain text, the mode that
 * ignores markup, and a text component whose style changes after its text is set. Tags that cannot
 * be understood are expected to remain as visible text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichTextParser.h"
#include "engine/ui/Text.h"

namespace {

using engine::Colour;
using engine::RichText;
using engine::RichTextParser;
using engine::TextRun;

// The alpha is below 1 so that a tag's alpha multiplied by the text's own can be told apart from
// one that replaces it.
constexpr Colour kBase{1, 1, 1, 0.5f};
constexpr float kSize = 20.0f;
// A six-digit colour has no alpha of its own, so the text's 0.5 remains.
constexpr Colour kRed{1, 0, 0, 0.5f};
constexpr Colour kGreenHalf{0, 1, 0, 0.25f};

// One row of the parser table. A run lists its text, colour, font size and the zero-based line it
// is on.
struct ParseCase {
    const char* label;
    std::string text;
    std::vector<TextRun> runs;
    // Kept apart from the runs because empty lines produce none: "x\n" has a single run but two
    // lines.
    int lineCount;
};

class RichTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParseTest, SplitsIntoStyledRuns) {
    const ParseCase& c = GetParam();
    const RichText parsed = RichTextParser::Parse(c.text, kBase, kSize);
    // Colours are compared exactly, so the expected alphas are written as the calculation 128 /
    // 255 x 0.5 and not as a rounded decimal.
    EXPECT_EQ(parsed.runs, c.runs);
    EXPECT_EQ(parsed.lineCount, c.lineCount);
}

INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParseTest,
    ::testing::Values(
        ParseCase{"Empty", "", {}, 0},
        ParseCase{"Plain", "wave  3", {{"wave  3", kBase, kSize, 0}}, 1},
        ParseCase{"ColourSixDigits",
                  "AREA <color=#FF0000>2</color> /8",
                  {{"AREA ", kBase, kSize, 0}, {"2", kRed, kSize, 0}, {" /8", kBase, kSize, 0}},
                  1},
        // The tag's alpha multiplies the text's own; lower-case hex and tag names in capitals.
        ParseCase{"ColourEightDigits",
                  "<COLOR=#00ff0080>go</COLOR>",
                  {{"go", {0, 1, 0, 128.0f / 255.0f * 0.5f}, kSize, 0}},
                  1},
        ParseCase{"QuotedColour", "<color=\"#FF0000\">r</color>", {{"r", kRed, kSize, 0}}, 1},
        ParseCase{"NestedColourAndSize",
                  "a<color=#FF0000>b<size=30>c<color=#00FF0080>d</color>e</size>f</color>g",
                  {{"a", kBase, kSize, 0},
                   {"b", kRed, kSize, 0},
                   {"c", kRed, 30, 0},
                   {"d", {0, 1, 0, 128.0f / 255.0f * 0.5f}, 30, 0},
                   {"e", kRed, 30, 0},
                   {"f", kRed, kSize, 0},
                   {"g", kBase, kSize, 0}},
                  1},
        ParseCase{"RelativeAndPercentSizes",
                  "<size=+4>a</size><size=-5>b</size><size=150%>c",
                  {{"a", kBase, 24, 0}, {"b", kBase, 15, 0}, {"c", kBase, 30, 0}},
                  1},
        // A style carries across a line break; an escaped "\n" breaks too; empty lines count.
        ParseCase{"LineBreaks",
                  "<color=#FF0000>one\ntwo</color>\\n\nfour",
                  {{"one", kRed, kSize, 0}, {"two", kRed, kSize, 1}, {"four", kBase, kSize, 3}},
                  4},
        ParseCase{"TrailingBreak", "x\n", {{"x", kBase, kSize, 0}}, 2},
        ParseCase{
            "UnknownTagsStayLiteral", "<b>bold</b> <i>", {{"<b>bold</b> <i>", kBase, kSize, 0}}, 1},
        ParseCase{"BadValuesStayLiteral",
                  "<color=#12345>x<color=red>y<size=abc>z<size=>w<color>v<size=-30>u",
                  {{"<color=#12345>x<color=red>y<size=abc>z<size=>w<color>v<size=-30>u", kBase,
                    kSize, 0}},
                  1},
        ParseCase{"BadHexDigitsStayLiteral",
                  "<color=#-1GG00>q",
                  {{"<color=#-1GG00>q", kBase, kSize, 0}},
                  1},
        ParseCase{"UnclosedBracket",
                  "a < b <color=#FF0000",
                  {{"a < b <color=#FF0000", kBase, kSize, 0}},
                  1},
        ParseCase{"BracketBeforeTag",
                  "<<color=#FF0000>x",
                  {{"<", kBase, kSize, 0}, {"x", kRed, kSize, 0}},
                  1},
        ParseCase{
            "StrayClosingTagsAreDropped", "a</color>b</size>c", {{"abc", kBase, kSize, 0}}, 1},
        ParseCase{"UnclosedTagStylesToTheEnd", "<size=10>tiny", {{"tiny", kBase, 10, 0}}, 1}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.label; });

TEST(RichTextTest, PlainTextJoinsRunsAndLines) {
    const RichText parsed = RichTextParser::Parse("<color=#FF0000>a</color>b\n\nc\n", kBase, kSize);
    EXPECT_EQ(parsed.PlainText(), "ab\n\nc\n");
}

TEST(RichTextTest, PlainModeOnlyBreaksLines) {
    const RichText parsed = RichTextParser::Plain("<color=#FF0000>a\nb", kBase, kSize);
    EXPECT_EQ(parsed.runs, (std::vector<TextRun>{{"<color=#FF0000>a", kBase, kSize, 0},
                                                 {"b", kBase, kSize, 1}}));
}

TEST(TextTest, KeepsRawTextAndStylesWithCurrentColourAndSize) {
    engine::Text text;
    text.SetText("AREA <color=#00FF0080>3</color> /15");
    text.SetColour(kBase);
    text.SetFontSize(kSize);
    EXPECT_EQ(text.GetText(), "AREA <color=#00FF0080>3</color> /15");
    EXPECT_EQ(text.PlainText(), "AREA 3 /15");
    // Run 1 is the tagged "3". Colour and size were set after the text, so the runs must reflect
    // the current values and not those at SetText.
    EXPECT_EQ(text.Runs().runs[1].colour.a, 128.0f / 255.0f * 0.5f);

    text.SetColour({1, 1, 1, 1});
    text.SetFontSize(40);
    EXPECT_EQ(text.Runs().runs[0].fontSize, 40);
    // With the text's alpha now 1, only the tag's own alpha remains, which shows that the earlier
    // factor of 0.5 was not kept.
    EXPECT_EQ(text.Runs().runs[1].colour.a, 128.0f / 255.0f);

    text.SetRichText(false);
    EXPECT_EQ(text.PlainText(), "AREA <color=#00FF0080>3</color> /15");
}

TEST(TextTest, CharacterAlphasCountCodePointsAndResetWithNewText) {
    engine::Text text;
    // The two escaped bytes are one UTF-8 character. Neither tags nor the line break count, so
    // "h", the accented letter and "llo" make 5.
    text.SetText("<size=30>h\xC3\xA9</size>\nllo");
    EXPECT_EQ(text.CharacterCount(), 5u);
    text.SetCharacterAlpha(1, 0.25f);
    // Index 9 is past the last character and must be ignored without growing the list.
    text.SetCharacterAlpha(9, 0.0f);
    EXPECT_EQ(text.CharacterAlphas(), (std::vector<float>{1, 0.25f, 1, 1, 1}));

    text.SetText("new");
    // New text leaves the list empty instead of filling it with ones for the new characters.
    EXPECT_TRUE(text.CharacterAlphas().empty());
}

}  // namespace
