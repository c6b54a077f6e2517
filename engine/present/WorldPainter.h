#pragma once
// Draws the world's live renderers through the main camera, in draw-list order: sprites as their
// procedural shapes (billboards face the screen; others are projected quads), trails and lines as
// thick strips sized by their depth, particle stand-ins as a few dots. Nothing is drawn without a
// main camera, and nothing at or behind its near plane.

#include <array>

#include "engine/present/SdlPainter.h"

namespace engine {

class Camera;
class LineRenderer;
class ParticleSystem;
class Runtime;
class SpriteRenderer;
class TrailRenderer;

class WorldPainter {
public:
    // The painter is borrowed and must outlive this.
    explicit WorldPainter(SdlPainter& painter);

    void Paint(Runtime& runtime);

private:
    void DrawSprite(const Camera& camera, const SpriteRenderer& sprite);
    void DrawBillboard(const Camera& camera, const SpriteRenderer& sprite);
    void DrawProjected(const Camera& camera, const SpriteRenderer& sprite);
    void DrawTrail(const Camera& camera, const TrailRenderer& trail);
    void DrawLine(const Camera& camera, const LineRenderer& line);
    void DrawParticles(const Camera& camera, const ParticleSystem& particles);
    // Whether any of the screen-space box of the points lies on the output.
    [[nodiscard]] bool OnScreen(const std::array<Vec2, 4>& corners) const;

    SdlPainter& _painter;
    Vec2 _output{};
};

}  // namespace engine
