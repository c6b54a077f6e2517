/*
 * Draws quads, fans, thick lines, dots and text by turning each into coloured vertices and
 * triangle indices for one SDL renderer. Sprites, dots and text first take a texture from a cache
 * and then go through DrawQuad. Quads, fans and polylines all end in Geometry, which cuts the
 * triangles to the output and submits what is left. The clip is state held by the renderer: it
 * applies to later draws until SetClip changes it or Clear lifts it.
 */
#include "engine/present/SdlPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Mitred joins longer than this many half-widths are cut short.
constexpr float kLongestMitre = 2.0f;
// Turning by this between neighbours spreads dots evenly over a disc.
constexpr float kGoldenAngle = 2.39996323f;

// Clamps before scaling, since a value outside 0 to 255 would wrap in a Uint8: 1.2 gives 255, and
// 0.5 gives 127.5, which rounds to 128.
SDL_Color ToSdl(Colour colour) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

SDL_Vertex Vertex(Vec2 position, SDL_Color colour, Vec2 uv = {}) {
    return {{position.x, position.y}, colour, {uv.x, uv.y}};
}

// The unit vector at right angles to the way from one point to the other: going right, (1, 0), it
// is (0, 1), which is down on the screen.
Vec2 NormalOf(Vec2 from, Vec2 to) {
    const Vec2 direction = (to - from).Normalized();
    return {-direction.y, direction.x};
}

SpriteDefinition DotDefinition() {
    SpriteShape circle;
    circle.kind = ShapeKind::Circle;
    return SpriteDefinition{{circle}};
}

}  // namespace

// The rasteriser and both caches are built by in-class initialisers from _fonts and _sprites, so
// those two must stay declared ahead of them.
SdlPainter::SdlPainter(SDL_Renderer& renderer, SpriteLibrary sprites, FontFiles fonts)
    : _renderer(renderer),
      _sprites(std::move(sprites)),
      _fonts(std::move(fonts)),
      _dot(DotDefinition()) {
    // Geometry without a texture blends by the renderer's own mode, which starts as none; without
    // this, translucent plain quads and lines would overwrite what lies beneath them.
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

Vec2 SdlPainter::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlPainter::Clear(Colour background) {
    // SDL keeps the clip across frames, so it is lifted here to let the next drawing reach the
    // whole output.
    SetClip(std::nullopt);
    const SDL_Color colour = ToSdl(background.WithAlpha(1.0f));
    SDL_SetRenderDrawColor(&_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(&_renderer);
}

void SdlPainter::SetClip(const std::optional<ScreenRect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(&_renderer, nullptr);
        return;
    }
    // The edges are rounded outwards, not the size, so partly covered pixels stay visible: x 10.4
    // with width 5.2 ends at 15.6 and becomes left 10, width 6. A negative size becomes 0.
    const int left = static_cast<int>(std::floor(clip->x));
    const int top = static_cast<int>(std::floor(clip->y));
    const SDL_Rect rect{left, top,
                        std::max(0, static_cast<int>(std::ceil(clip->x + clip->width)) - left),
                        std::max(0, static_cast<int>(std::ceil(clip->y + clip->height)) - top)};
    SDL_RenderSetClipRect(&_renderer, &rect);
}

void SdlPainter::DrawSprite(std::string_view spriteId, Vec2 drawnSize, const TexturedQuad& quad,
                            Colour tint) {
    if (spriteId.empty()) {
        DrawQuad(nullptr, quad, tint);
        return;
    }
    const SpriteTextureCache::Tinted sprite = _spriteTextures.Get(spriteId, drawnSize, tint);
    // Drawn in the modulate that came back with the texture, not in the tint, which the cache has
    // already been given.
    DrawQuad(sprite.texture, quad, sprite.modulate);
}

void SdlPainter::DrawQuad(SDL_Texture* texture, const TexturedQuad& quad, Colour tint) {
    if (tint.a <= 0.0f) {
        return;
    }
    const SDL_Color colour = ToSdl(tint);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(4);
    for (std::size_t i = 0; i < 4; ++i) {
        vertices.push_back(Vertex(quad.corners[i], colour, quad.uvs[i]));
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    Geometry(texture, vertices, {0, 1, 2, 0, 2, 3});
}

void SdlPainter::DrawFan(SDL_Texture* texture, Vec2 centre, Vec2 centreUv,
                         const std::vector<Vec2>& rim, const std::vector<Vec2>& rimUvs,
                         Colour tint) {
    // One triangle needs two rim points, and each rim point needs its own texture coordinate.
    if (tint.a <= 0.0f || rim.size() < 2 || rimUvs.size() != rim.size()) {
        return;
    }
    const SDL_Color colour = ToSdl(tint);
    std::vector<SDL_Vertex> vertices{Vertex(centre, colour, centreUv)};
    std::vector<int> indices;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        vertices.push_back(Vertex(rim[i], colour, rimUvs[i]));
        if (i > 0) {
            // The centre is vertex 0, so rim point i is vertex i + 1, and i = 1 gives the triangle
            // 0, 1, 2. The fan does not close by itself: for a full disc the last rim point has to
            // repeat the first.
            indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
        }
    }
    Geometry(texture, vertices, indices);
}

// Each kept point gives two vertices, one on either side of the line, and each pair is joined to
// the pair before it by two triangles.
void SdlPainter::DrawPolyline(const std::vector<LinePoint>& points) {
    // Points on top of each other give no direction; keep the first of each run.
    std::vector<LinePoint> path;
    for (const LinePoint& point : points) {
        if (path.empty() || Vec2::Distance(path.back().position, point.position) > 0.01f) {
            path.push_back(point);
        }
    }
    if (path.size() < 2) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The end points have a single neighbour, so they use the normal of their only segment.
        // Index i + 1 is valid for i = 0 because the path has at least two points.
        const Vec2 before = i > 0 ? NormalOf(path[i - 1].position, path[i].position)
                                  : NormalOf(path[i].position, path[i + 1].position);
        const Vec2 after =
            i + 1 < path.size() ? NormalOf(path[i].position, path[i + 1].position) : before;
        Vec2 normal = (before + after).Normalized();
        // Where the line doubles straight back, the two normals cancel and their sum has no
        // direction.
        if (normal.SqrMagnitude() == 0.0f) {
            normal = before;
        }
        // The dot product is the cosine of half the turn, and dividing by it keeps the strip's
        // width through the bend: a 90 degree turn gives 1 / 0.707 = 1.41. A 120 degree turn
        // reaches the limit of 2, and sharper ones are held there. The 1e-3 guards against
        // dividing by zero.
        const float mitre =
            std::min(1.0f / std::max(Vec2::Dot(normal, before), 1e-3f), kLongestMitre);
        const Vec2 reach = normal * (path[i].width * 0.5f * mitre);
        const SDL_Color colour = ToSdl(path[i].colour);
        vertices.push_back(Vertex(path[i].position + reach, colour));
        vertices.push_back(Vertex(path[i].position - reach, colour));
        if (i > 0) {
            // The first vertex of the previous pair: at i = 2 it is 2, so the triangles are 2, 3,
            // 4 and 3, 5, 4.
            const int base = static_cast<int>(2 * (i - 1));
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
        }
    }
    Geometry(nullptr, vertices, indices);
}

void SdlPainter::DrawDot(Vec2 centre, float diameter, Colour colour) {
    if (diameter <= 0.0f) {
        return;
    }
    const float r = diameter * 0.5f;
    TexturedQuad quad;
    quad.corners = {{{centre.x - r, centre.y - r},
                     {centre.x + r, centre.y - r},
                     {centre.x + r, centre.y + r},
                     {centre.x - r, centre.y + r}}};
    // Uses the painter's own circle definition, so dots need no entry in the sprite library.
    const SpriteTextureCache::Tinted dot = _spriteTextures.Get(_dot, {diameter, diameter}, colour);
    DrawQuad(dot.texture, quad, dot.modulate);
}

void SdlPainter::DrawDotBurst(Vec2 centre, int count, float radius, float diameter, Colour colour) {
    const int dots = std::min(count, kMostBurstDots);
    for (int i = 0; i < dots; ++i) {
        const float angle = static_cast<float>(i) * kGoldenAngle;
        // The square root gives each dot an equal share of the disc's area; without it they would
        // crowd the middle. With radius 10 and 4 dots, the first lies 3.5 from the centre and the
        // last 9.4. A count of zero or less never gets here, so the division is sound.
        const float reach =
            radius * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(dots));
        DrawDot({centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach}, diameter,
                colour);
    }
}

void SdlPainter::DrawText(const std::string& text, int pixelSize, FontWeight weight, Vec2 topLeft,
                          Colour colour) {
    if (colour.a <= 0.0f) {
        return;
    }
    // The colour is not part of the lookup, so one texture can serve the same text in different
    // colours; it is multiplied in when the quad is drawn.
    const TextTexture* rendered = _texts.Get(text, pixelSize, weight);
    if (rendered == nullptr) {
        return;
    }
    const float w = static_cast<float>(rendered->width);
    const float h = static_cast<float>(rendered->height);
    TexturedQuad quad;
    quad.corners = {{topLeft,
                     {topLeft.x + w, topLeft.y},
                     {topLeft.x + w, topLeft.y + h},
                     {topLeft.x, topLeft.y + h}}};
    DrawQuad(rendered->texture.get(), quad, colour);
}

void SdlPainter::Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                          const std::vector<int>& indices) {
    int width = 0;
    int height = 0;
    // Asked on each call, so the cut follows a change of the output's size.
    SDL_GetRendererOutputSize(&_renderer, &width, &height);
    _clipper.Clip(vertices, indices,
                  SDL_FRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
    const std::vector<SDL_Vertex>& cut = _clipper.Vertices();
    const std::vector<int>& cutIndices = _clipper.Indices();
    // Nothing is left when all the triangles lie outside the output.
    if (cutIndices.empty()) {
        return;
    }
    SDL_RenderGeometry(&_renderer, texture, cut.data(), static_cast<int>(cut.size()),
                       cutIndices.data(), static_cast<int>(cutIndices.size()));
}

}  // namespace engine
