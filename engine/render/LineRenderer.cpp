/*
 * Stores a polyline's points and reduces them to one sorting position, so the whole line sorts as
 * a unit.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

LineRenderer::LineRenderer(Colour colour, float width) : Renderer(colour), _width(width) {}

Vec3 LineRenderer::SortingPosition() const {
    if (_positions.empty()) {
        return GetTransform().Position();
    }
    // Points weigh the same whatever their spacing: x values 0, 0 and 3 give 1, not the midpoint
    // 1.5.
    Vec3 sum{};
    for (const Vec3& position : _positions) {
        sum += position;
    }
    return sum / static_cast<float>(_positions.size());
}

void LineRenderer::SetPosition(std::size_t index, Vec3 position) {
    if (index >= _positions.size()) {
        Log::Error("LineRenderer '{}': position index {} is out of range (count {})", Name(), index,
                   _positions.size());
        return;
    }
    _positions[index] = position;
}

}  // namespace engine
