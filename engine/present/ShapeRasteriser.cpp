/*
 * Turns a sprite definition into an SDL surface. Rasterise tints each shape and paints it over the
 * earlier ones in a buffer of float colours, then converts that buffer to bytes. PaintShape takes
 * its coverage from ShapeDistance and PaintGlyph from text rendered by SDL_ttf; both visit just
 * the pixels given by SpanOf and write through Pixels::Blend. Shapes live in a unit box centred on
 * the origin with y up, while pixel rows run down, so y is flipped on the way.
 */
#include "engine/present/ShapeRasteriser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/present/ShapeDistance.h"

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The centre of a pixel in box units: x from -0.5 (left) to 0.5, y from 0.5 (top) to -0.5.
Vec2 BoxPoint(int x, int y, int width, int height) {
    // The half moves from a pixel's corner to its centre: on a width of 4, pixel 0 is at -0.375
    // and pixel 3 at 0.375.
    return {(static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f,
            0.5f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
}

// The pixels a shape can touch: its bounding circle around its offset, plus a pixel.
struct PixelSpan {
    // Left and top are the first pixels to visit; right and bottom are one past the last.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

PixelSpan SpanOf(const SpriteShape& shape, int width, int height) {
    // Half the diagonal, so the span holds at any rotation.
    const float reach = 0.5f * shape.size.Magnitude();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const auto clampX = [width](float value) {
        // Clamping both ends to the surface leaves a shape that lies wholly off one side with an
        // empty span.
        return std::clamp(static_cast<int>(std::floor(value)), 0, width);
    };
    const auto clampY = [height](float value) {
        return std::clamp(static_cast<int>(std::floor(value)), 0, height);
    };
    // A shape of size (0.5, 0.5) in the middle of a 100 pixel side reaches 0.354 from its centre,
    // which gives pixels 13 up to 87. Top uses the higher y, as rows run down.
    return {clampX((shape.offset.x - reach + 0.5f) * w - 1.0f),
            clampY((0.5f - shape.offset.y - reach) * h - 1.0f),
            clampX((shape.offset.x + reach + 0.5f) * w + 2.0f),
            clampY((0.5f - shape.offset.y + reach) * h + 2.0f)};
}

// How much of a pixel a signed distance covers, with a one-pixel soft edge.
float Coverage(float distance, float pixelSize) {
    // An edge through the pixel's centre covers half of it; half a pixel further in covers all,
    // half a pixel further out none.
    return std::clamp(0.5f - distance / pixelSize, 0.0f, 1.0f);
}

// A rendered glyph's alpha, sampled with bilinear filtering; zero outside.
struct GlyphMask {
    int width = 0;
    int height = 0;
    std::vector<float> alpha;

    [[nodiscard]] float At(int x, int y) const {
        // Zero beyond the border lets Sample read neighbours there and fade the glyph out.
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0.0f;
        }
        return alpha[static_cast<std::size_t>(y * width + x)];
    }
    [[nodiscard]] float Sample(float x, float y) const {
        // Pixel centres lie at half coordinates, so 0.5 reads column 0 alone and 1.0 mixes columns
        // 0 and 1 equally.
        const float fx = x - 0.5f;
        const float fy = y - 0.5f;
        const int x0 = static_cast<int>(std::floor(fx));
        const int y0 = static_cast<int>(std::floor(fy));
        const float tx = fx - static_cast<float>(x0);
        const float ty = fy - static_cast<float>(y0);
        const float top = At(x0, y0) + (At(x0 + 1, y0) - At(x0, y0)) * tx;
        const float bottom = At(x0, y0 + 1) + (At(x0 + 1, y0 + 1) - At(x0, y0 + 1)) * tx;
        return top + (bottom - top) * ty;
    }
};

GlyphMask MaskOf(SDL_Surface& rendered) {
    GlyphMask mask;
    // In RGBA32 the alpha is the fourth byte on any byte order, which the read below relies on. A
    // failed conversion leaves a mask of size 0, and PaintGlyph then paints nothing.
    SurfaceHandle rgba(SDL_ConvertSurfaceFormat(&rendered, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return mask;
    }
    mask.width = rgba->w;
    mask.height = rgba->h;
    mask.alpha.resize(static_cast<std::size_t>(mask.width * mask.height));
    const auto* bytes = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            // Rows are stepped by the pitch, as a surface may pad them beyond width * 4 bytes.
            mask.alpha[static_cast<std::size_t>(y * mask.width + x)] =
                static_cast<float>(bytes[y * rgba->pitch + x * 4 + 3]) / 255.0f;
        }
    }
    return mask;
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The colour under the tint's red, green and blue; its own alpha stays.
Colour Tinted(Colour colour, Colour tint) {
    return {colour.r * tint.r, colour.g * tint.g, colour.b * tint.b, colour.a};
}

}  // namespace

ShapeRasteriser::ShapeRasteriser(FontLibrary& fonts) : _fonts(fonts) {}

SurfaceHandle ShapeRasteriser::Rasterise(const SpriteDefinition& sprite, int width, int height,
                                         Colour tint) {
    Pixels pixels;
    // At least 1, since BoxPoint divides by the sides. Each side is clamped by itself, so 2048 by
    // 512 becomes 1024 by 512; the unit box still fills the surface.
    pixels.width = std::clamp(width, 1, kLargestSide);
    pixels.height = std::clamp(height, 1, kLargestSide);
    pixels.colours.assign(static_cast<std::size_t>(pixels.width * pixels.height), Colour::Clear());
    for (const SpriteShape& shape : sprite.shapes) {
        // Tinting works on a copy, because the definition is const and may be painted again in
        // another tint.
        SpriteShape painted = shape;
        if (!shape.ownColour) {
            painted.fill = Tinted(shape.fill, tint);
            if (shape.outline) {
                painted.outline = Tinted(*shape.outline, tint);
            }
        }
        if (shape.kind == ShapeKind::Glyph) {
            PaintGlyph(pixels, painted);
        } else {
            PaintShape(pixels, painted);
        }
    }

    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return surface;
    }
    auto* bytes = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const Colour c = pixels.colours[static_cast<std::size_t>(y * pixels.width + x)];
            Uint8* out = bytes + y * surface->pitch + x * 4;
            // Back from premultiplied to straight alpha.
            const float unmultiply = c.a > 0.0f ? 1.0f / c.a : 0.0f;
            // For example, red 0.5 with alpha 0.5 becomes 255 with alpha 128. A pixel nothing was
            // painted on stays zero in all four bytes.
            out[0] = ToByte(c.r * unmultiply);
            out[1] = ToByte(c.g * unmultiply);
            out[2] = ToByte(c.b * unmultiply);
            out[3] = ToByte(c.a);
        }
    }
    return surface;
}

// Lays a straight-alpha colour over the premultiplied pixel, so the order of calls matters. White
// at half coverage over opaque black gives 0.5 grey and keeps alpha 1.
void ShapeRasteriser::Pixels::Blend(int x, int y, Colour colour, float coverage) {
    const float alpha = colour.a * coverage;
    if (alpha <= 0.0f) {
        return;
    }
    Colour& pixel = colours[static_cast<std::size_t>(y * width + x)];
    const float keep = 1.0f - alpha;
    pixel = {colour.r * alpha + pixel.r * keep, colour.g * alpha + pixel.g * keep,
             colour.b * alpha + pixel.b * keep, alpha + pixel.a * keep};
}

void ShapeRasteriser::PaintShape(Pixels& pixels, const SpriteShape& shape) const {
    // One over the mean side, in box units: 0.01 for 100 by 100. On a surface that is not square
    // it lies between the two true pixel sizes, so edges are a little softer along one axis than
    // the other.
    const float pixelSize = 2.0f / static_cast<float>(pixels.width + pixels.height);
    const PixelSpan span = SpanOf(shape, pixels.width, pixels.height);
    for (int y = span.top; y < span.bottom; ++y) {
        for (int x = span.left; x < span.right; ++x) {
            const float distance =
                ShapeDistance(shape, BoxPoint(x, y, pixels.width, pixels.height));
            const float coverage = Coverage(distance, pixelSize);
            if (coverage <= 0.0f) {
                continue;
            }
            Colour colour = shape.fill;
            if (shape.outline && shape.outlineWidth > 0.0f) {
                // The inner coverage is that of the shape shrunk by the outline width: 0 gives the
                // outline colour, 1 the fill. With width 0.05 and pixel size 0.01, a point 0.01
                // inside the edge is outline and one 0.2 inside is fill.
                colour = Colour::Lerp(*shape.outline, shape.fill,
                                      Coverage(distance + shape.outlineWidth, pixelSize));
            }
            pixels.Blend(x, y, colour, coverage);
        }
    }
}

void ShapeRasteriser::PaintGlyph(Pixels& pixels, const SpriteShape& shape) {
    const float w = static_cast<float>(pixels.width);
    const float h = static_cast<float>(pixels.height);
    // Rendering at about the final height keeps the later scaling small; a font size of 0 is
    // avoided.
    const int fontPixels = std::max(1, static_cast<int>(std::lround(shape.size.y * h)));
    TTF_Font& font = _fonts.Get(fontPixels, FontWeight::Bold);
    // Rendered in opaque white because only the alpha is used; fill and outline colours come in
    // per pixel below.
    SurfaceHandle rendered(TTF_RenderUTF8_Blended(&font, shape.text.c_str(), {255, 255, 255, 255}));
    if (!rendered) {
        return;
    }
    const GlyphMask mask = MaskOf(*rendered);
    if (mask.width == 0 || mask.height == 0) {
        return;
    }
    // Surface pixels per glyph pixel: size.y tall, narrowed to fit size.x when the text is wide.
    const float scale = std::min(shape.size.y * h / static_cast<float>(mask.height),
                                 shape.size.x * w / static_cast<float>(mask.width));
    // The turn back into the glyph's own frame is the same for each pixel, so its sine and cosine
    // are worked out once.
    const float angle = -shape.rotation * kDegToRad;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // An outline is the part of the glyph that eroding it by the outline width takes away.
    const float erosion = shape.outline ? shape.outlineWidth * 0.5f * (w + h) / scale : 0.0f;
    // The scale fits the text inside the shape's size, so the shape's bounding circle holds the
    // glyph too.
    const PixelSpan span = SpanOf(shape, pixels.width, pixels.height);
    for (int y = span.top; y < span.bottom; ++y) {
        for (int x = span.left; x < span.right; ++x) {
            const Vec2 centred = BoxPoint(x, y, pixels.width, pixels.height) - shape.offset;
            const Vec2 local{centred.x * cosine - centred.y * sine,
                             centred.x * sine + centred.y * cosine};
            // From box units to surface pixels, then glyph pixels, then from the mask's centre to
            // its corner: with w 100, scale 2 and a mask 30 wide, 0.1 gives 5 + 15 = 20.
            const float gx = local.x * w / scale + static_cast<float>(mask.width) * 0.5f;
            const float gy = -local.y * h / scale + static_cast<float>(mask.height) * 0.5f;
            const float coverage = mask.Sample(gx, gy);
            if (coverage <= 0.0f) {
                continue;
            }
            Colour colour = shape.fill;
            if (shape.outline && erosion > 0.0f) {
                // Takes the lowest alpha at this point and at eight points around it, 45 degrees
                // apart. Deep inside the glyph it stays 1 and gives the fill; near the edge a
                // sample falls outside and pulls it towards the outline. An outline width of 0.02
                // on a 100 by 100 surface at scale 1 samples 2 glyph pixels away.
                float inner = coverage;
                for (int step = 0; step < 8; ++step) {
                    const float turn = static_cast<float>(step) * std::numbers::pi_v<float> / 4.0f;
                    inner = std::min(inner, mask.Sample(gx + std::cos(turn) * erosion,
                                                        gy + std::sin(turn) * erosion));
                }
                colour = Colour::Lerp(*shape.outline, shape.fill, inner);
            }
            pixels.Blend(x, y, colour, coverage);
        }
    }
}

}  // namespace engine
