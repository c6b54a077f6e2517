#pragma once
// One shape of a procedural sprite, in the sprite's unit box: x and y from -0.5 to 0.5 around the
// box centre, y up. `size` is the shape's extent and `offset` its centre, in box units; `rotation`
// turns it counter-clockwise in degrees. Outline width is in box units, drawn inside the edge.
//   circle       an ellipse filling its size
//   rect         a rectangle
//   roundedRect  corners of `radius` times the shorter side (0 to 0.5)
//   triangle     apex at the top centre, base along the bottom
//   diamond      corners at the middle of each side
//   ring         an elliptical band `thickness` times the outer radius thick
//   capsule      a rectangle with round ends on its shorter sides
//   star         `points` tips; inner corners at `innerRadius` times the tip radius
//   glyph        `text` drawn with the game font, `size.y` tall, centred
// A renderer's tint multiplies every shape's colours, except those of a shape marked `ownColour`:
// it keeps its own (only the tint's alpha fades it), so one figure can wear its side's colour
// while its steel stays steel.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/resources/JsonReader.h"

namespace engine {

enum class ShapeKind { Circle, Rect, RoundedRect, Triangle, Diamond, Ring, Capsule, Star, Glyph };

struct SpriteShape {
    static constexpr float kDefaultOutlineWidth = 0.05f;

    ShapeKind kind = ShapeKind::Rect;
    Colour fill = Colour::White();
    std::optional<Colour> outline;
    float outlineWidth = 0.0f;
    Vec2 size{1.0f, 1.0f};
    Vec2 offset{};
    float rotation = 0.0f;
    float radius = 0.25f;
    float thickness = 0.25f;
    int points = 5;
    float innerRadius = 0.45f;
    std::string text;
    bool ownColour = false;

    // Reads one shape object; extraKeys are further members the caller reads itself.
    static SpriteShape Read(const JsonReader& reader,
                            std::initializer_list<std::string_view> extraKeys);
    static SpriteShape FromJson(const JsonReader& reader) { return Read(reader, {}); }
};

}  // namespace engine
