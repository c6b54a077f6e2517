/*
 * Turns the world into calls on the borrowed painter, one pass per Paint. Paint finds the main
 * camera, stores the output size, then walks the sorted draw list and hands each item to the
 * routine for its kind. Each routine projects world points to pixels through the camera, drops
 * what lies at or behind the near plane, and passes the rest on. The stored size is what the
 * off-screen test for sprites compares against, so it has to be set before anything is drawn.
 */
#include "engine/present/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// A projected quad is cut into cells about this many pixels wide (at most kMostCells a side),
// so perspective bends its texture only a little.
constexpr float kCellPixels = 64.0f;
constexpr int kMostCells = 8;

Vec2 Flat(Vec3 screen) {
    return {screen.x, screen.y};
}

// The projected points of a strip, split where it passes behind the near plane.
std::vector<std::vector<LinePoint>> ProjectStrip(const Camera& camera,
                                                 const std::vector<Vec3>& points,
                                                 const std::vector<Colour>& colours, float width) {
    // Starts with one empty piece so that back() is valid from the first point on. The result can
    // therefore hold an empty piece, for instance when every point is hidden, and a piece may hold
    // a single point. The colours are read by the index of their point, so there must be at least
    // as many colours as points.
    std::vector<std::vector<LinePoint>> pieces(1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 screen = camera.WorldToScreenPoint(points[i]);
        if (screen.z <= camera.NearClipPlane()) {
            // A new piece opens only if the current one has points, so a run of hidden points
            // makes a single split. With points A and B visible, C and D hidden and E visible, the
            // pieces are {A, B} and {E}.
            if (!pieces.back().empty()) {
                pieces.emplace_back();
            }
            continue;
        }
        // The width is scaled at each point's own depth, so in perspective a strip narrows as it
        // recedes.
        pieces.back().push_back(
            {Flat(screen), width * camera.PixelsPerUnitAt(screen.z), colours[i]});
    }
    return pieces;
}

}  // namespace

WorldPainter::WorldPainter(SdlPainter& painter) : _painter(painter) {}

void WorldPainter::Paint(Runtime& runtime) {
    const Camera* camera = Camera::Main(runtime);
    if (camera == nullptr) {
        return;
    }
    // Read again on every call, so a resized output is picked up on the next Paint.
    _output = _painter.OutputSize();
    for (const DrawItem& item : CollectDrawList(runtime, *camera)) {
        // The casts below are unchecked: Kind() of a renderer must match its concrete class.
        switch (item.kind) {
            case RendererKind::Sprite:
                DrawSprite(*camera, static_cast<const SpriteRenderer&>(*item.renderer));
                break;
            case RendererKind::Trail:
                DrawTrail(*camera, static_cast<const TrailRenderer&>(*item.renderer));
                break;
            case RendererKind::Line:
                DrawLine(*camera, static_cast<const LineRenderer&>(*item.renderer));
                break;
            case RendererKind::Particles:
                DrawParticles(*camera, static_cast<const ParticleSystem&>(*item.renderer));
                break;
        }
    }
}

void WorldPainter::DrawSprite(const Camera& camera, const SpriteRenderer& sprite) {
    if (sprite.IsBillboard()) {
        DrawBillboard(camera, sprite);
    } else {
        DrawProjected(camera, sprite);
    }
}

void WorldPainter::DrawBillboard(const Camera& camera, const SpriteRenderer& sprite) {
    const Vec3 anchor = camera.WorldToScreenPoint(sprite.WorldPosition());
    if (anchor.z <= camera.NearClipPlane()) {
        return;
    }
    // World size becomes pixels using the anchor's depth alone, so the whole billboard has one
    // scale and stays an upright rectangle.
    const Vec2 size = sprite.WorldSize() * camera.PixelsPerUnitAt(anchor.z);
    const float left = anchor.x - sprite.Pivot().x * size.x;
    // Screen y grows downward while the pivot is measured up from the bottom edge, hence the plus.
    // With the anchor at y 400, a height of 80 and a pivot of 0.25, the bottom is at 420 and the
    // top at 340.
    const float bottom = anchor.y + sprite.Pivot().y * size.y;
    TexturedQuad quad;
    quad.corners = {{{left, bottom - size.y},
                     {left + size.x, bottom - size.y},
                     {left + size.x, bottom},
                     {left, bottom}}};
    if (!OnScreen(quad.corners)) {
        return;
    }
    // Mirroring swaps the ends of an axis: u0 = 1 makes the left corners read u = 1 and the right
    // ones u = 0. The uvs follow the corner order, clockwise from the top-left.
    const float u0 = sprite.IsMirroredX() ? 1.0f : 0.0f;
    const float v0 = sprite.IsMirroredY() ? 1.0f : 0.0f;
    quad.uvs = {{{u0, v0}, {1.0f - u0, v0}, {1.0f - u0, 1.0f - v0}, {u0, 1.0f - v0}}};
    _painter.DrawSprite(sprite.SpriteId(), size, quad, sprite.EffectiveColour());
}

void WorldPainter::DrawProjected(const Camera& camera, const SpriteRenderer& sprite) {
    // World corners: bottom-left, bottom-right, top-right, top-left.
    const std::array<Vec3, 4> world = sprite.WorldCorners();
    std::array<Vec2, 4> screenCorners{};
    for (std::size_t i = 0; i < 4; ++i) {
        // No near-plane test here, because these corners only serve to estimate the size on
        // screen; the cells are tested one by one below.
        screenCorners[i] = Flat(camera.WorldToScreenPoint(world[i]));
    }
    // Opposite edges can differ in length under perspective, so the longer of each pair counts.
    const float across = std::max(Vec2::Distance(screenCorners[0], screenCorners[1]),
                                  Vec2::Distance(screenCorners[3], screenCorners[2]));
    const float up = std::max(Vec2::Distance(screenCorners[0], screenCorners[3]),
                              Vec2::Distance(screenCorners[1], screenCorners[2]));
    // A longest edge of 300 pixels gives 300 / 64 = 4.7, so 5 cells a side; 600 pixels would give
    // 10 and is held to 8. The lower bound of 1 keeps the step below finite when the sprite is
    // seen edge-on or has no size.
    const int cells =
        std::clamp(static_cast<int>(std::ceil(std::max(across, up) / kCellPixels)), 1, kMostCells);
    const Vec2 drawnSize{across, up};
    const bool flipX = sprite.FlipX();
    const bool flipY = sprite.FlipY();
    // A point of the quad at (s, t): s from its left edge, t from its bottom edge.
    const auto at = [&](float s, float t) {
        const Vec3 bottom = Vec3::Lerp(world[0], world[1], s);
        const Vec3 top = Vec3::Lerp(world[3], world[2], s);
        // Interpolates in world space and projects afterwards. Interpolating the projected corners
        // instead would lose the foreshortening that the cells are there to reproduce.
        return camera.WorldToScreenPoint(Vec3::Lerp(bottom, top, t));
    };
    const auto uv = [&](float s, float t) {
        // v runs down the texture while t runs up the sprite, so the unflipped case is the one
        // that inverts t.
        return Vec2{flipX ? 1.0f - s : s, flipY ? t : 1.0f - t};
    };
    const float step = 1.0f / static_cast<float>(cells);
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const float s0 = static_cast<float>(column) * step;
            const float t0 = static_cast<float>(row) * step;
            // Corners go top-left, top-right, bottom-right, bottom-left, and the uvs below must
            // keep the same order.
            const std::array<Vec3, 4> cell{at(s0, t0 + step), at(s0 + step, t0 + step),
                                           at(s0 + step, t0), at(s0, t0)};
            // One corner at or behind the near plane drops the whole cell, as its projection there
            // is meaningless. A sprite that crosses the plane loses those cells and keeps the
            // others.
            if (std::ranges::any_of(cell, [&](Vec3 p) { return p.z <= camera.NearClipPlane(); })) {
                continue;
            }
            TexturedQuad quad;
            quad.corners = {{Flat(cell[0]), Flat(cell[1]), Flat(cell[2]), Flat(cell[3])}};
            if (!OnScreen(quad.corners)) {
                continue;
            }
            quad.uvs = {
                {uv(s0, t0 + step), uv(s0 + step, t0 + step), uv(s0 + step, t0), uv(s0, t0)}};
            // The size passed is that of the whole sprite, the same for each cell, while the quad
            // and its uvs cover just this cell.
            _painter.DrawSprite(sprite.SpriteId(), drawnSize, quad, sprite.EffectiveColour());
        }
    }
}

void WorldPainter::DrawTrail(const Camera& camera, const TrailRenderer& trail) {
    std::vector<Vec3> points;
    std::vector<Colour> colours;
    for (const TrailRenderer::Point& point : trail.Points()) {
        points.push_back(point.position);
        colours.push_back(trail.ColourOf(point));
    }
    // While emitting, the object's present position is added as a last point stamped with the
    // current time, so the strip reaches the object instead of ending at the last recorded point.
    // A trail without recorded points gets no head.
    if (trail.Emitting() && !points.empty()) {
        const TrailRenderer::Point head{trail.GetTransform().Position(),
                                        trail.GetRuntime().GetTime().TimeSinceStart()};
        points.push_back(head.position);
        colours.push_back(trail.ColourOf(head));
    }
    for (const std::vector<LinePoint>& piece :
         ProjectStrip(camera, points, colours, trail.Width())) {
        _painter.DrawPolyline(piece);
    }
}

void WorldPainter::DrawLine(const Camera& camera, const LineRenderer& line) {
    // A line has one colour, repeated for each position because ProjectStrip reads a colour per
    // point.
    const std::vector<Colour> colours(line.PositionCount(), line.EffectiveColour());
    for (const std::vector<LinePoint>& piece :
         ProjectStrip(camera, line.Positions(), colours, line.Width())) {
        _painter.DrawPolyline(piece);
    }
}

void WorldPainter::DrawParticles(const Camera& camera, const ParticleSystem& particles) {
    if (!particles.IsPlaying() || particles.ParticleCount() <= 0) {
        return;
    }
    const Vec3 centre = camera.WorldToScreenPoint(particles.GetTransform().Position());
    if (centre.z <= camera.NearClipPlane()) {
        return;
    }
    // Dots spread out from the centre and fade over each particle lifetime.
    const float lifetime = std::max(particles.StartLifetime(), 1e-3f);
    // The burst loops: age runs from 0 to just under 1 and starts over. With a lifetime of 2 and 5
    // seconds elapsed, the remainder is 1 and age is 0.5. The remainder is taken in double, so
    // precision holds up over long running times.
    const float age =
        static_cast<float>(std::fmod(particles.ElapsedTime(), static_cast<double>(lifetime))) /
        lifetime;
    const float size = particles.StartSize() * camera.PixelsPerUnitAt(centre.z);
    const Colour colour = particles.EffectiveColour();
    // At age 0.5 the spread is 3 * 0.6 = 1.8 times the size, the dots are at 0.75 of it and alpha
    // is halved. The spread starts at 0.6 of the size rather than at a single point.
    _painter.DrawDotBurst(Flat(centre), particles.ParticleCount(),
                          size * 3.0f * (0.2f + 0.8f * age), size * (1.0f - 0.5f * age),
                          colour.WithAlpha(colour.a * (1.0f - age)));
}

// Compares bounding boxes, so a slanted quad may pass although just its box touches the output.
// Boxes that merely touch an edge count as on screen.
bool WorldPainter::OnScreen(const std::array<Vec2, 4>& corners) const {
    // The list form of minmax returns values, not references, so the results outlive the temporary
    // list.
    const auto [minX, maxX] =
        std::ranges::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] =
        std::ranges::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return maxX >= 0.0f && maxY >= 0.0f && minX <= _output.x && minY <= _output.y;
}

}  // namespace engine
