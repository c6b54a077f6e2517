/*
 * Builds a sprite's shape stack from JSON and tells whether one of its shapes carries its own
 * colour.
 */
#include "engine/render/SpriteDefinition.h"

namespace engine {

SpriteDefinition SpriteDefinition::FromJson(const JsonReader& reader) {
    SpriteDefinition definition;
    // The base shape shares its object with the layers, so "layers" must be let through the
    // unknown-field check.
    definition.shapes.push_back(SpriteShape::Read(reader, {"layers"}));
    if (reader.Has("layers")) {
        for (const JsonReader& layer : reader.Array("layers")) {
            definition.shapes.push_back(SpriteShape::FromJson(layer));
        }
    }
    return definition;
}

bool SpriteDefinition::HasOwnColours() const {
    return std::ranges::any_of(shapes, [](const SpriteShape& shape) { return shape.ownColour; });
}

}  // namespace engine
