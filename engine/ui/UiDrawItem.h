#pragma once
// One thing for the presenter to draw, with everything the tree above it contributes already
// worked out. The graphic itself (an Image, Text or UiParticle, by kind) holds the rest: sprite
// id and fill, text runs, alignment and character alphas, particle state.

#include <cstddef>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct UiDrawItem {
    // Borrowed: valid until the tree changes (read it in the frame's draw).
    const Graphic* graphic = nullptr;
    GraphicKind kind = GraphicKind::Image;
    // Top-left screen pixels.
    ScreenRect rect;
    // Draw only inside this, when set (masks above the graphic).
    std::optional<ScreenRect> clip;
    // The graphic's final colour (own colour, disabled tint, canvas-group alpha).
    Colour colour;
    // Canvas-group alpha alone, for colours the graphic carries itself (text runs).
    float groupAlpha = 1.0f;
    // Screen pixels per canvas unit on each axis (canvas scale and local scales), e.g. to turn a
    // font size into pixels.
    Vec2 pixelsPerUnit{1.0f, 1.0f};
    int sortingOrder = 0;
    // Position in the list: later items draw over earlier ones.
    std::size_t order = 0;
};

}  // namespace engine
