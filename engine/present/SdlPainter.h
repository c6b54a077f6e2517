#pragma once
// The drawing primitives the world and the UI share, on one SDL_Renderer: sprite and plain quads,
// triangle fans, thick polylines, dots and lines of text, with their textures cached. Positions
// are screen pixels, origin at the top-left, y down; colours tint (multiply) what is drawn.

#include <SDL.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/present/FontLibrary.h"
#include "engine/present/ShapeRasteriser.h"
#include "engine/present/SpriteTextureCache.h"
#include "engine/present/TextTextureCache.h"
#include "engine/present/TriangleClipper.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

// Corners in the order top-left, top-right, bottom-right, bottom-left of the texture, each with
// its texture coordinate (0, 0 top-left to 1, 1 bottom-right).
struct TexturedQuad {
    std::array<Vec2, 4> corners{};
    std::array<Vec2, 4> uvs{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
};

// One point of a thick line: where it is, how wide the line is there and its colour there.
struct LinePoint {
    Vec2 position;
    float width = 1.0f;
    Colour colour;
};

class SdlPainter {
public:
    static constexpr int kMostBurstDots = 16;

    // The renderer is borrowed and must outlive the painter. Throws when the fonts cannot open.
    SdlPainter(SDL_Renderer& renderer, SpriteLibrary sprites, FontFiles fonts = {});
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    [[nodiscard]] SDL_Renderer& Renderer() { return _renderer; }
    [[nodiscard]] const SpriteLibrary& Sprites() const { return _sprites; }
    [[nodiscard]] TextTextureCache& Texts() { return _texts; }
    [[nodiscard]] SpriteTextureCache& SpriteTextures() { return _spriteTextures; }
    // The renderer's output size in pixels.
    [[nodiscard]] Vec2 OutputSize() const;

    void Clear(Colour background);
    // Limits drawing to a rect until changed; nothing for the whole output.
    void SetClip(const std::optional<ScreenRect>& clip);
    // A library sprite, rasterised for drawnSize pixels; an empty or unknown id draws a plain
    // quad in the tint.
    void DrawSprite(std::string_view spriteId, Vec2 drawnSize, const TexturedQuad& quad,
                    Colour tint);
    // A texture (null: plain colour) over the quad.
    void DrawQuad(SDL_Texture* texture, const TexturedQuad& quad, Colour tint);
    // A fan of triangles from the centre to each pair of neighbouring rim points.
    void DrawFan(SDL_Texture* texture, Vec2 centre, Vec2 centreUv, const std::vector<Vec2>& rim,
                 const std::vector<Vec2>& rimUvs, Colour tint);
    // A strip through the points, each as wide and coloured as given; joins are mitred.
    void DrawPolyline(const std::vector<LinePoint>& points);
    // A filled round dot.
    void DrawDot(Vec2 centre, float diameter, Colour colour);
    // Up to kMostBurstDots dots spread over a disc of the radius around the centre, always laid
    // out the same way (a sunflower spiral).
    void DrawDotBurst(Vec2 centre, int count, float radius, float diameter, Colour colour);
    // One line of text with its top-left corner at the point.
    void DrawText(const std::string& text, int pixelSize, FontWeight weight, Vec2 topLeft,
                  Colour colour);

private:
    // Draws the triangles cut to the target, so none reaches outside it.
    void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                  const std::vector<int>& indices);

    SDL_Renderer& _renderer;
    SpriteLibrary _sprites;
    FontLibrary _fonts;
    ShapeRasteriser _rasteriser{_fonts};
    SpriteTextureCache _spriteTextures{_renderer, _sprites, _rasteriser};
    TextTextureCache _texts{_renderer, _fonts};
    SpriteDefinition _dot;
    TriangleClipper _clipper;
};

}  // namespace engine
