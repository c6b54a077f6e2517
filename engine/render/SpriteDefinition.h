#pragma once
// A procedural sprite: a base shape and inner shapes layered on top of it in order, all in the
// same unit box (see SpriteShape.h). In data: the base shape's members plus an optional "layers"
// array of shapes.

#include <algorithm>
#include <vector>

#include "engine/render/SpriteShape.h"

namespace engine {

struct SpriteDefinition {
    // Never empty once read: the base shape first, then the layers bottom to top.
    std::vector<SpriteShape> shapes;

    [[nodiscard]] const SpriteShape& Base() const { return shapes.front(); }
    // Whether a tint has to be painted into the sprite rather than laid over it.
    [[nodiscard]] bool HasOwnColours() const;

    static SpriteDefinition FromJson(const JsonReader& reader);
};

}  // namespace engine
