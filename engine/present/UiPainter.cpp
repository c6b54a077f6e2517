#include "engine/present/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/present/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiParticle.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Copies of the glyphs an outline is made of, spread around the circle.
constexpr int kOutlineSteps = 8;

// A point of the rect at (u, v): fractions from its left and top edges.
Vec2 PointIn(const ScreenRect& rect, Vec2 uv) {
    return {rect.x + rect.width * uv.x, rect.y + rect.height * uv.y};
}

TexturedQuad QuadOver(const ScreenRect& rect, Vec2 uvMin, Vec2 uvMax) {
    TexturedQuad quad;
    quad.uvs = {{uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}}};
    for (std::size_t i = 0; i < 4; ++i) {
        quad.corners[i] = PointIn(rect, quad.uvs[i]);
    }
    return quad;
}

// The biggest centred square in the rect (procedural sprites are square).
ScreenRect FitSquare(const ScreenRect& rect) {
    const float side = std::min(rect.width, rect.height);
    return {rect.x + (rect.width - side) * 0.5f, rect.y + (rect.height - side) * 0.5f, side, side};
}

// Where a pie fill starts, as an angle (y up, counter-clockwise from +x).
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 0.5f * kPi;
        case FillOrigin::Left:
            return kPi;
        case FillOrigin::Bottom:
            break;
    }
    return -0.5f * kPi;
}

// The point of the unit square's edge (u, v top-left based) seen from its centre at an angle.
Vec2 EdgePoint(float angle) {
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * reach, 0.5f - dy * reach};
}

}  // namespace

UiPainter::UiPainter(SdlPainter& painter) : _painter(painter) {}

void UiPainter::Paint(Runtime& runtime) {
    for (const UiDrawItem& item : UiDrawList::Build(runtime)) {
        _painter.SetClip(item.clip);
        switch (item.kind) {
            case GraphicKind::Image:
                DrawImage(item, static_cast<const Image&>(*item.graphic));
                break;
            case GraphicKind::Text:
                DrawText(item, static_cast<const Text&>(*item.graphic));
                break;
            case GraphicKind::Particle:
                DrawParticle(item, static_cast<const UiParticle&>(*item.graphic));
                break;
        }
    }
    _painter.SetClip(std::nullopt);
}

void UiPainter::DrawImage(const UiDrawItem& item, const Image& image) {
    const ScreenRect rect = image.PreserveAspect() ? FitSquare(item.rect) : item.rect;
    const SpriteTextureCache::Tinted sprite =
        image.SpriteId().empty() ? SpriteTextureCache::Tinted{nullptr, item.colour}
                                 : _painter.SpriteTextures().Get(
                                       image.SpriteId(), {rect.width, rect.height}, item.colour);
    SDL_Texture* texture = sprite.texture;
    const Colour colour = sprite.modulate;
    switch (image.GetFillMethod()) {
        case FillMethod::None:
            _painter.DrawQuad(texture, QuadOver(rect, {0.0f, 0.0f}, {1.0f, 1.0f}), colour);
            return;
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            // The visible part of a unit rect, y up, turned into top-left texture coordinates.
            const Rect part = image.VisiblePart({0.0f, 0.0f, 1.0f, 1.0f});
            if (part.width <= 0.0f || part.height <= 0.0f) {
                return;
            }
            _painter.DrawQuad(texture,
                              QuadOver(rect, {part.x, 1.0f - part.y - part.height},
                                       {part.x + part.width, 1.0f - part.y}),
                              colour);
            return;
        }
        case FillMethod::Radial360:
            DrawRadial(rect, colour, image, texture);
            return;
    }
}

void UiPainter::DrawRadial(const ScreenRect& rect, Colour colour, const Image& image,
                           SDL_Texture* texture) {
    const float amount = image.FillAmount();
    if (amount <= 0.0f) {
        return;
    }
    if (amount >= 1.0f) {
        _painter.DrawQuad(texture, QuadOver(rect, {0.0f, 0.0f}, {1.0f, 1.0f}), colour);
        return;
    }
    // Rim points from the start angle over the swept share, with the square's corners in
    // between so the pie follows the edge exactly.
    const float direction = image.FillClockwise() ? -1.0f : 1.0f;
    const float start = StartAngle(image.GetFillOrigin());
    const float sweep = amount * 2.0f * kPi;
    std::vector<float> angles{0.0f};
    for (int corner = 0; corner < 4; ++corner) {
        const float cornerAngle = (static_cast<float>(corner) + 0.5f) * 0.5f * kPi;
        // How far the fill sweeps from its start to reach this corner.
        const float towards = std::fmod(direction * (cornerAngle - start) + 4.0f * kPi, 2.0f * kPi);
        if (towards > 0.0f && towards < sweep) {
            angles.push_back(towards);
        }
    }
    angles.push_back(sweep);
    std::ranges::sort(angles);
    std::vector<Vec2> rim;
    std::vector<Vec2> rimUvs;
    for (const float swept : angles) {
        const Vec2 uv = EdgePoint(start + direction * swept);
        rimUvs.push_back(uv);
        rim.push_back(PointIn(rect, uv));
    }
    _painter.DrawFan(texture, PointIn(rect, {0.5f, 0.5f}), {0.5f, 0.5f}, rim, rimUvs, colour);
}

void UiPainter::DrawText(const UiDrawItem& item, const Text& text) {
    TextTextureCache& texts = _painter.Texts();
    const TextMetrics metrics{
        [&texts](const std::string& line, int size) {
            return texts.Measure(line, size, FontWeight::Regular).x;
        },
        [&texts](int size) {
            return static_cast<float>(texts.LineHeight(size, FontWeight::Regular));
        }};
    TextBlock block;
    block.runs = &text.Runs();
    block.characterAlphas = &text.CharacterAlphas();
    block.alignment = text.GetAlignment();
    block.fontSize = text.FontSize();
    block.pixelsPerUnit = item.pixelsPerUnit.y;
    block.alpha = item.groupAlpha;
    const std::vector<TextPiece> pieces = TextLayout::Lay(block, item.rect, metrics);
    if (const std::optional<TextOutline>& outline = text.Outline();
        outline && outline->width > 0.0f) {
        // The glyphs drawn in the outline's colour around their place, under the text itself.
        const float reach = std::max(1.0f, outline->width * item.pixelsPerUnit.y);
        for (int step = 0; step < kOutlineSteps; ++step) {
            const float angle = static_cast<float>(step) * 2.0f * kPi / kOutlineSteps;
            const Vec2 offset{reach * std::cos(angle), reach * std::sin(angle)};
            for (const TextPiece& piece : pieces) {
                _painter.DrawText(piece.text, piece.pixelSize, FontWeight::Regular,
                                  piece.topLeft + offset,
                                  outline->colour.WithAlpha(outline->colour.a * piece.colour.a));
            }
        }
    }
    for (const TextPiece& piece : pieces) {
        _painter.DrawText(piece.text, piece.pixelSize, FontWeight::Regular, piece.topLeft,
                          piece.colour);
    }
}

void UiPainter::DrawParticle(const UiDrawItem& item, const UiParticle& particle) {
    if (!particle.IsPlaying() || particle.BurstCount() <= 0) {
        return;
    }
    // Dots spread out over the rect and fade over the effect's duration.
    const float age =
        std::clamp(particle.Elapsed() / std::max(particle.Duration(), 1e-3f), 0.0f, 1.0f);
    const float extent = 0.5f * std::min(item.rect.width, item.rect.height);
    _painter.DrawDotBurst(PointIn(item.rect, {0.5f, 0.5f}), particle.BurstCount(),
                          extent * (0.2f + 0.8f * age),
                          std::max(2.0f, extent * 0.2f * (1.0f - 0.5f * age)),
                          item.colour.WithAlpha(item.colour.a * (1.0f - age)));
}

}  // namespace engine
