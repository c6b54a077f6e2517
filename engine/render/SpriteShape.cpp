/*
 * Reads one sprite shape from JSON and checks it strictly. Unknown members are rejected first,
 * then each field is read within its allowed range or keeps its default. Fields that depend on
 * another one, such as the outline width and the glyph text, are refused when what they depend on
 * is absent.
 */
#include "engine/render/SpriteShape.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/render/ColourReader.h"

namespace engine {

namespace {

constexpr std::array<EnumName<ShapeKind>, 9> kShapeNames{{
    {"circle", ShapeKind::Circle},
    {"rect", ShapeKind::Rect},
    {"roundedRect", ShapeKind::RoundedRect},
    {"triangle", ShapeKind::Triangle},
    {"diamond", ShapeKind::Diamond},
    {"ring", ShapeKind::Ring},
    {"capsule", ShapeKind::Capsule},
    {"star", ShapeKind::Star},
    {"glyph", ShapeKind::Glyph},
}};

// A new shape member must be added here as well as in Read, or data that uses it is rejected as
// unknown.
constexpr std::array<std::string_view, 13> kShapeKeys{
    "shape",  "fill",      "outline", "outlineWidth", "size", "offset",   "rotation",
    "radius", "thickness", "points",  "innerRadius",  "text", "ownColour"};

// Compared with std::string::size, which counts bytes: a UTF-8 character outside ASCII takes two
// to four of the eight.
constexpr std::size_t kLongestGlyphText = 8;

Vec2 ReadVec2(const JsonReader& reader, float min, float max) {
    const std::vector<JsonReader> elements = reader.Elements();
    // The count must be checked before the indexing below, since a shorter array has no second
    // element.
    if (elements.size() != 2) {
        reader.Fail(fmt::format("expected [x, y], found {} numbers", elements.size()));
    }
    return {elements[0].As<float>(min, max), elements[1].As<float>(min, max)};
}

Vec2 OptionalVec2(const JsonReader& reader, std::string_view key, Vec2 fallback, float min,
                  float max) {
    return reader.Has(key) ? ReadVec2(reader.Child(key), min, max) : fallback;
}

// Members outside the known keys are typing mistakes; they fail at their own pointer.
void RejectUnknownKeys(const JsonReader& reader,
                       std::initializer_list<std::string_view> extraKeys) {
    for (const auto& [key, member] : reader.Members()) {
        const bool known = std::ranges::find(kShapeKeys, key) != kShapeKeys.end() ||
                           std::ranges::find(extraKeys, key) != extraKeys.end();
        if (!known) {
            member.Fail("unknown field");
        }
    }
}

}  // namespace

SpriteShape SpriteShape::Read(const JsonReader& reader,
                              std::initializer_list<std::string_view> extraKeys) {
    RejectUnknownKeys(reader, extraKeys);
    SpriteShape shape;
    shape.kind = reader.RequiredEnum("shape", kShapeNames);
    if (reader.Has("fill")) {
        shape.fill = ReadAssetColour(reader.Child("fill"));
    }
    // The default width applies only once an outline colour is given; a width alone is an error,
    // so a forgotten colour gets noticed.
    if (reader.Has("outline")) {
        shape.outline = ReadAssetColour(reader.Child("outline"));
        shape.outlineWidth =
            reader.Optional<float>("outlineWidth", kDefaultOutlineWidth, 0.0f, 0.5f);
    } else if (reader.Has("outlineWidth")) {
        reader.Child("outlineWidth").Fail("outlineWidth needs an outline colour");
    }
    // Passing the shape's own fields as fallbacks keeps their defaults in the struct alone, as
    // they are still untouched here. The lower bound keeps both sides of the size above zero.
    shape.size = OptionalVec2(reader, "size", shape.size, 0.001f, 1.0f);
    shape.offset = OptionalVec2(reader, "offset", shape.offset, -1.0f, 1.0f);
    shape.rotation = reader.Optional<float>("rotation", 0.0f, -360.0f, 360.0f);
    // These numbers are accepted for every kind of shape, so a circle with "points" still loads,
    // unlike one with "text".
    shape.radius = reader.Optional<float>("radius", shape.radius, 0.0f, 0.5f);
    shape.thickness = reader.Optional<float>("thickness", shape.thickness, 0.01f, 1.0f);
    shape.points = reader.Optional<int>("points", shape.points, 3, 12);
    shape.innerRadius = reader.Optional<float>("innerRadius", shape.innerRadius, 0.05f, 0.95f);
    if (shape.kind == ShapeKind::Glyph) {
        shape.text = reader.Required<std::string>("text");
        if (shape.text.empty() || shape.text.size() > kLongestGlyphText) {
            reader.Child("text").Fail(
                fmt::format("expected 1 to {} characters of text", kLongestGlyphText));
        }
    } else if (reader.Has("text")) {
        reader.Child("text").Fail("only a glyph has text");
    }
    shape.ownColour = reader.Optional<bool>("ownColour", false);
    return shape;
}

}  // namespace engine
