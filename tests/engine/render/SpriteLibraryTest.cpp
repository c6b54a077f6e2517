/*
 * Checks how sprite definitions are read from JSON into a SpriteLibrary, and how colours turn into
 * hex text and back. A library is loaded either through Resources, which finds the "sprites" file
 * in a folder, or straight from a JsonReader over an inline document. The failure tests read the
 * game's real file, spoil one field in memory, write the result to a temporary folder and load it
 * from there. They therefore depend on certain ids and layers being present in the game's data, as
 * does the first test.
 */
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/ColourReader.h"
#include "engine/resources/Resources.h"
#include "engine/storage/TempFolder.h"

namespace {

using engine::AssetError;
using engine::Colour;
using engine::Resources;
using engine::ShapeKind;
using engine::SpriteLibrary;
using nlohmann::json;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

TEST(SpriteLibraryTest, GameSpritesLoad) {
    const SpriteLibrary library = SpriteLibrary::Load(Resources());
    const char* needed[] = {"Unit/Warrior",    "Unit/Archer",
                            "Unit/Knight",     "Tower/Player",
                            "Tower/Enemy",     "Coin",
                            "Bullet",          "Currency/Rubin",
                            "Currency/Gold",   "Currency/Blue",
                            "Currency/Green",  "Currency/Purple",
                            "Currency/Yellow", "Currency/Emerald",
                            "UI/White",        "UI/Panel",
                            "UI/Button",       "UI/BarBackground",
                            "UI/BarFill",      "Icon/Skill/PoisonMastery",
                            "Icon/Unit/Melee", "Tower/PlayerDestroyed"};
    // EXPECT instead of ASSERT lets a single run report all the ids that are missing, not just the
    // first.
    for (const char* id : needed) {
        EXPECT_TRUE(library.Contains(id)) << id;
    }

    const engine::SpriteDefinition* white = library.Find("UI/White");
    // Find gives a null pointer for a missing id, so the ASSERTs must stop the test before the
    // pointer or its shapes are used.
    ASSERT_NE(white, nullptr);
    ASSERT_EQ(white->shapes.size(), 1u);
    EXPECT_EQ(white->Base().kind, ShapeKind::Rect);
    EXPECT_EQ(white->Base().fill, Colour::White());
    EXPECT_EQ(white->Base().size, (engine::Vec2{1, 1}));

    const engine::SpriteDefinition* gold = library.Find("Currency/Gold");
    ASSERT_NE(gold, nullptr);
    // The base comes first in shapes and the layers follow, so shapes[2] is layers[1] in the file.
    // GlyphWithoutTextFails strips the text from that same layer.
    ASSERT_EQ(gold->shapes.size(), 3u) << "a coin with an inner disc and a glyph";
    EXPECT_EQ(gold->shapes[2].kind, ShapeKind::Glyph);
    EXPECT_EQ(gold->shapes[2].text, "$");
    EXPECT_TRUE(gold->Base().outline.has_value());
}

TEST(SpriteLibraryTest, UnknownIdIsNull) {
    const SpriteLibrary library = SpriteLibrary::Load(Resources());
    // A miss is a null result and not an AssetError, so a caller has to test the pointer.
    EXPECT_EQ(library.Find("Unit/Dragon"), nullptr);
    EXPECT_EQ(library.Find(""), nullptr);
}

TEST(SpriteLibraryTest, ShapeDefaultsFillTheBox) {
    const json document = json::parse(R"({"sprites": {
        "Dot": {"shape": "circle"},
        "Badge": {"shape": "star", "fill": "#FF000080", "outline": [0, 0, 0], "points": 6},
        "Knight": {"shape": "circle", "layers": [{"shape": "rect", "ownColour": true}]}}})");
    const SpriteLibrary library = SpriteLibrary::FromJson(engine::JsonReader(document, "x.json"));
    const engine::SpriteShape& dot = library.Find("Dot")->Base();
    EXPECT_EQ(dot.fill, Colour::White());
    EXPECT_FALSE(dot.outline.has_value());
    // The outline width depends on the outline: without one it is 0, while Badge, which gives an
    // outline but no width, gets kDefaultOutlineWidth.
    EXPECT_FLOAT_EQ(dot.outlineWidth, 0.0f);
    EXPECT_EQ(dot.offset, (engine::Vec2{0, 0}));

    const engine::SpriteShape& badge = library.Find("Badge")->Base();
    EXPECT_EQ(badge.points, 6);
    EXPECT_FLOAT_EQ(badge.outlineWidth, engine::SpriteShape::kDefaultOutlineWidth);
    // The last two hex digits are alpha: 80 is 128, so the value is 128/255, about 0.502. The
    // tight tolerance tells that apart from a plain 0.5.
    EXPECT_NEAR(badge.fill.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(badge.outline, Colour::Black()) << "an array colour is opaque unless it says";
    // The document lists Dot first, yet the ids come back in alphabetical order.
    EXPECT_EQ(library.Ids(), (std::vector<std::string>{"Badge", "Dot", "Knight"}));

    // Shapes take the renderer's tint unless they keep their own colours.
    EXPECT_FALSE(dot.ownColour);
    EXPECT_FALSE(library.Find("Badge")->HasOwnColours());
    const engine::SpriteDefinition& knight = *library.Find("Knight");
    EXPECT_FALSE(knight.Base().ownColour);
    EXPECT_TRUE(knight.shapes[1].ownColour);
    // One layer with its own colours is enough to make the whole sprite report them, although the
    // base has none.
    EXPECT_TRUE(knight.HasOwnColours());
}

TEST(SpriteLibraryTest, HexColoursParse) {
    // Six digits give an opaque colour, eight carry alpha, and letter case doesn't matter. The
    // rows without a value lack the '#', have a wrong number of digits (four or seven, for
    // example) or hold a character that isn't hex.
    const struct {
        const char* text;
        std::optional<Colour> expected;
    } cases[] = {{"#FF0000", Colour{1, 0, 0, 1}}, {"#00ff0000", Colour{0, 1, 0, 0}},
                 {"#ffFFff", Colour::White()},    {"FF0000", std::nullopt},
                 {"#FF00", std::nullopt},         {"#GG0000", std::nullopt},
                 {"#FF0000F", std::nullopt},      {"", std::nullopt}};
    for (const auto& row : cases) {
        EXPECT_EQ(engine::ParseHexColour(row.text), row.expected) << row.text;
    }
}

// The written form reads back as the same colour, and stray channels are clamped first.
TEST(SpriteLibraryTest, HexColourTextIsUpperCaseRgbaThatParsesBack) {
    // Channels are rounded to the nearest byte, not cut off: 0.5 * 255 = 127.5 becomes 128 (80),
    // and 0.25 * 255 = 63.75 becomes 64 (40). In the last row -1 and 2 are clamped to 00 and FF,
    // and 0.999 * 255 = 254.7 rounds up to FF.
    const struct {
        Colour colour;
        const char* text;
    } cases[] = {{Colour{1, 0, 0, 1}, "FF0000FF"},
                 {Colour{0, 1, 0, 0}, "00FF0000"},
                 {Colour{0.5f, 0.25f, 1, 0.2f}, "8040FF33"},
                 {Colour{-1, 2, 0.999f, 1}, "00FFFFFF"}};
    for (const auto& row : cases) {
        const std::string text = engine::HexColourText(row.colour);
        EXPECT_EQ(text, row.text);
        // HexColourText writes no '#', but ParseHexColour insists on one.
        const std::optional<Colour> parsed = engine::ParseHexColour("#" + text);
        ASSERT_TRUE(parsed.has_value()) << text;
        // The texts are compared, not the colours, because rounding to bytes loses precision: 0.5
        // comes back as 128/255.
        EXPECT_EQ(engine::HexColourText(*parsed), text);
    }
}

// The game's own file with one field broken must fail at that field.
TEST(SpriteLibraryTest, BrokenCopiesFailNamingTheField) {
    const json original = json::parse(ReadText(Resources().PathOf("sprites")));
    // pointer is where the value is planted, reported is where the error must point, and problem
    // is a fragment the message must contain. The two places differ when one channel of a colour
    // array is out of range, since the error then names that element (fill/2), while an array of
    // the wrong length is reported as a whole. In a JSON pointer "~1" stands for a '/' inside a
    // key, so "Unit~1Warrior" is the id Unit/Warrior.
    const struct {
        const char* pointer;
        json value;
        const char* reported;
        const char* problem;
    } cases[] = {
        {"/sprites/Coin/shape", "hexagon", "/sprites/Coin/shape", "hexagon"},
        {"/sprites/Coin/fill", "#GG0000", "/sprites/Coin/fill", "#RRGGBB"},
        {"/sprites/Unit~1Warrior/layers/0/outline", "grey",
         "/sprites/Unit~1Warrior/layers/0/outline", "grey"},
        {"/sprites/Coin/colour", "#FFFFFF", "/sprites/Coin/colour", "unknown field"},
        {"/sprites/Bullet/size/0", 3, "/sprites/Bullet/size/0", ""},
        {"/sprites/Bullet/fill", json::array({1, 0.5, 2}), "/sprites/Bullet/fill/2", ""},
        {"/sprites/Bullet/fill", json::array({1, 0}), "/sprites/Bullet/fill", "[r, g, b, a]"},
        {"/sprites/Bullet/size", json::array({0.5}), "/sprites/Bullet/size", "[x, y]"},
        {"/sprites/UI~1White/shape", 7, "/sprites/UI~1White/shape", "roundedRect"},
        {"/sprites/Coin/text", "C", "/sprites/Coin/text", "glyph"},
        {"/sprites/Coin/ownColour", "yes", "/sprites/Coin/ownColour", ""},
        {"/sprites/Icon~1Star/points", 2, "/sprites/Icon~1Star/points", ""},
    };
    for (const auto& row : cases) {
        // Each row starts from a fresh copy, so one broken field can't hide the next.
        json broken = original;
        // Assigning through a pointer replaces a value or adds a missing key, which is how the
        // unknown field "colour" gets into Coin.
        broken[json::json_pointer(row.pointer)] = row.value;
        TempFolder folder;
        WriteText(folder / "sprites.json", broken.dump(2));
        try {
            (void)SpriteLibrary::Load(Resources(folder.Path()));
            // ADD_FAILURE doesn't leave the function as FAIL would, so the remaining rows still
            // run.
            ADD_FAILURE() << row.pointer << " was accepted";
        } catch (const AssetError& error) {
            EXPECT_EQ(error.File(), "sprites.json") << row.pointer;
            EXPECT_EQ(error.Pointer(), row.reported) << error.what();
            EXPECT_NE(std::string(error.what()).find(row.problem), std::string::npos)
                << error.what();
        }
    }
}

TEST(SpriteLibraryTest, GlyphWithoutTextFails) {
    json broken = json::parse(ReadText(Resources().PathOf("sprites")));
    // The table above can only set values, so a missing field needs its own test that erases one.
    broken["sprites"]["Currency/Gold"]["layers"][1].erase("text");
    TempFolder folder;
    WriteText(folder / "sprites.json", broken.dump());
    try {
        (void)SpriteLibrary::Load(Resources(folder.Path()));
        ADD_FAILURE() << "accepted";
    } catch (const AssetError& error) {
        // The error points at the absent field itself, not at the layer that lacks it.
        EXPECT_EQ(error.Pointer(), "/sprites/Currency~1Gold/layers/1/text");
        EXPECT_NE(std::string(error.what()).find("missing field"), std::string::npos);
    }
}

}  // namespace
