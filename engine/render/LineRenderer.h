#pragma once
// A polyline of world-space points drawn `Width` world units wide in the renderer's effective
// colour. The object's transform does not move the points.

#include <cstddef>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    explicit LineRenderer(Colour colour = Colour::White(), float width = 0.1f);

    [[nodiscard]] RendererKind Kind() const override { return RendererKind::Line; }
    // The mean of the points (the object's position when there are none).
    [[nodiscard]] Vec3 SortingPosition() const override;
    [[nodiscard]] float Width() const { return _width; }
    [[nodiscard]] const std::vector<Vec3>& Positions() const { return _positions; }
    [[nodiscard]] std::size_t PositionCount() const { return _positions.size(); }

    void SetWidth(float width) { _width = width; }
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    // An index past the end is logged and ignored.
    void SetPosition(std::size_t index, Vec3 position);

private:
    float _width;
    std::vector<Vec3> _positions;
};

}  // namespace engine
