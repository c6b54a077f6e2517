/*
 * Draws Text components through the presenter into an offscreen target and counts the pixels of a
 * given colour. MakeText builds a label on a canvas, Frame draws it, and the counts are then read
 * with Pixel, so each change to a text is followed by another Frame before counting. The limits
 * are loose or relative to an earlier count, which keeps them free of exact glyph shapes. The last
 * two tests leave the frame aside and check the texture cache and the font loading directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "OffscreenFixture.h"
#include "engine/present/TextTextureCache.h"
#include "engine/ui/Text.h"

namespace present_testing {
namespace {

using engine::FontWeight;
using engine::GameObject;
using engine::Text;

// The text's rect: 100 x 60 centred on the 120 x 200 screen, x 10..110, y 70..130.
class TextRenderingTest : public OffscreenFixture {
protected:
    Text& MakeText(const std::string& content) {
        GameObject& canvas = MakeCanvas();
        auto& text = MakeNode(canvas, "Label", {100.0f, 60.0f}).AddComponent<Text>();
        text.SetText(content);
        text.SetFontSize(24.0f);
        text.SetAlignment(engine::Alignment::MiddleCenter);
        text.SetColour({1.0f, 1.0f, 0.0f, 1.0f});
        return text;
    }

    // The right and bottom bounds are exclusive, so 10 to 110 covers exactly 100 columns.
    int CountPixels(int left, int top, int right, int bottom,
                    const std::function<bool(SDL_Color)>& wanted) const {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += wanted(Pixel(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    [[nodiscard]] int InkInside(const std::function<bool(SDL_Color)>& wanted) const {
        return CountPixels(10, 70, 110, 130, wanted);
    }
    // Counts the whole screen and takes off the label's rect. Anything further than the tolerance
    // of 1 from the background counts, so even faint edge pixels outside the rect are noticed.
    [[nodiscard]] int ForegroundOutside() const {
        const auto notBackground = [](SDL_Color c) {
            return !static_cast<bool>(SameColour(c, kBackgroundPixel, 1));
        };
        return CountPixels(0, 0, kWidth, kHeight, notBackground) -
               CountPixels(10, 70, 110, 130, notBackground);
    }

    // The limits on green, above 200 here and below 60 for red, keep a pixel from counting as
    // both. Pixels blended at the glyph edges may match neither.
    static bool Yellow(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b < 90; }
    static bool Red(SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 90; }
};

TEST_F(TextRenderingTest, TextIsDrawnInItsColourInsideItsRect) {
    MakeText("Hello");
    Frame();
    EXPECT_GT(InkInside(Yellow), 20);
    EXPECT_EQ(ForegroundOutside(), 0);
}

TEST_F(TextRenderingTest, RichTextRunsKeepTheirOwnColour) {
    MakeText("<color=#FF0000>Red</color> Yes");
    Frame();
    EXPECT_GT(InkInside(Red), 10);
    EXPECT_GT(InkInside(Yellow), 10);
}

TEST_F(TextRenderingTest, AnOutlineRingsTheGlyphsInItsColour) {
    Text& text = MakeText("Hello");
    Frame();
    // The outline checks below are measured against this count, so they grow and shrink with the
    // glyphs.
    const int yellowAlone = InkInside(Yellow);
    EXPECT_EQ(InkInside(Red), 0);

    text.SetOutline(engine::TextOutline{.colour = {1.0f, 0.0f, 0.0f, 1.0f}, .width = 2.0f});
    Frame();
    EXPECT_GT(InkInside(Red), yellowAlone / 2) << "a ring around every glyph";
    EXPECT_GT(InkInside(Yellow), yellowAlone / 2) << "the glyphs themselves stay on top";

    // A faded text fades its outline with it.
    for (std::size_t i = 0; i < text.CharacterCount(); ++i) {
        text.SetCharacterAlpha(i, 0.0f);
    }
    Frame();
    EXPECT_EQ(InkInside(Red), 0);
    EXPECT_EQ(InkInside(Yellow), 0);
}

TEST_F(TextRenderingTest, EmptyOrFullyFadedTextDrawsNothing) {
    Text& text = MakeText("");
    Frame();
    EXPECT_EQ(InkInside(Yellow), 0);

    text.SetText("Hello");
    // The count is read after SetText, so the loop covers the characters of the new text.
    for (std::size_t i = 0; i < text.CharacterCount(); ++i) {
        text.SetCharacterAlpha(i, 0.0f);
    }
    Frame();
    EXPECT_EQ(InkInside(Yellow), 0);

    // Revealing one character brings back some ink, less than the whole word.
    text.SetCharacterAlpha(0, 1.0f);
    Frame();
    const int oneCharacter = InkInside(Yellow);
    // Without the per-character alphas the whole word shows again, which gives the full count to
    // compare with.
    text.ClearCharacterAlphas();
    Frame();
    EXPECT_GT(oneCharacter, 0);
    EXPECT_LT(oneCharacter, InkInside(Yellow));
}

TEST_F(TextRenderingTest, RenderedLinesAreCachedByTextSizeAndWeight) {
    engine::TextTextureCache& cache = presenter.Canvas().Painter().Texts();
    // The presenter's cache may already hold entries, so the sizes are checked as growth from
    // here.
    const std::size_t before = cache.Size();
    const engine::TextTexture* hello = cache.Get("Hello", 20, FontWeight::Regular);
    ASSERT_NE(hello, nullptr);
    EXPECT_GT(hello->width, 0);
    EXPECT_GT(hello->height, 0);
    SDL_Texture* texture = hello->texture.get();
    // The same texture address shows that the second request was served from the cache and not
    // drawn again.
    EXPECT_EQ(cache.Get("Hello", 20, FontWeight::Regular)->texture.get(), texture);
    EXPECT_EQ(cache.Size(), before + 1);

    ASSERT_NE(cache.Get("Hello", 30, FontWeight::Regular), nullptr);
    ASSERT_NE(cache.Get("Hello", 20, FontWeight::Bold), nullptr);
    // Three entries: regular at 20, regular at 30 and bold at 20. The repeated request added none.
    EXPECT_EQ(cache.Size(), before + 3);
    EXPECT_EQ(cache.Get("", 20, FontWeight::Regular), nullptr);
    // Larger sizes measure wider.
    EXPECT_GT(cache.Measure("Hello", 30, FontWeight::Regular).x,
              cache.Measure("Hello", 20, FontWeight::Regular).x);
}

TEST(FontLibraryTest, AMissingFontFileIsNamedInTheError) {
    engine::FontFiles files;
    files.regular = "/no/such/font.ttf";
    try {
        engine::FontLibrary fonts(files);
        // FAIL records the failure and returns from the test. It does not throw, so the handler
        // below is not entered.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        // Only the path is looked for, so the rest of the message can be reworded freely.
        EXPECT_NE(std::string(error.what()).find("/no/such/font.ttf"), std::string::npos);
    }
}

}  // namespace
}  // namespace present_testing
