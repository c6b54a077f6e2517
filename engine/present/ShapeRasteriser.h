#pragma once
// Paints procedural sprites into pixels: every shape of a definition, bottom to top, with
// antialiased edges and outlines drawn inside the edge. The sprite's unit box fills the surface,
// so a non-square surface stretches the shapes with it. Glyphs use the bold game font.

#include <vector>

#include "engine/math/Colour.h"
#include "engine/present/FontLibrary.h"
#include "engine/present/SdlHandles.h"
#include "engine/render/SpriteDefinition.h"

namespace engine {

class ShapeRasteriser {
public:
    static constexpr int kLargestSide = 1024;

    // The fonts are borrowed and must outlive the rasteriser.
    explicit ShapeRasteriser(FontLibrary& fonts);

    // An RGBA32 surface (straight alpha) of the sprite, its sides clamped to 1..kLargestSide;
    // null when SDL cannot make the surface. The tint's red, green and blue multiply the colours
    // of every shape but those that keep their own.
    [[nodiscard]] SurfaceHandle Rasterise(const SpriteDefinition& sprite, int width, int height,
                                          Colour tint = Colour::White());

private:
    // Premultiplied colour per pixel while painting.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<Colour> colours;

        void Blend(int x, int y, Colour colour, float coverage);
    };

    void PaintShape(Pixels& pixels, const SpriteShape& shape) const;
    void PaintGlyph(Pixels& pixels, const SpriteShape& shape);

    FontLibrary& _fonts;
};

}  // namespace engine
