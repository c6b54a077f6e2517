/*
 * LateUpdate expires old points and then appends at most one, which keeps the list in time order.
 * AgeOf and ColourOf work out the fade on request from the same clock, so stored points never need
 * updating.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Floor for SetLifetime, because ColourOf divides by the lifetime.
constexpr float kShortestLifetime = 1e-4f;
}  // namespace

float TrailRenderer::AgeOf(const Point& point) const {
    return static_cast<float>(Now() - point.time);
}

Colour TrailRenderer::ColourOf(const Point& point) const {
    const Colour shade = _gradient.Evaluate(AgeOf(point) / _lifetime);
    const Colour tint = EffectiveColour();
    return {shade.r * tint.r, shade.g * tint.g, shade.b * tint.b, shade.a * tint.a};
}

void TrailRenderer::SetLifetime(float seconds) {
    _lifetime = std::max(seconds, kShortestLifetime);
}

void TrailRenderer::Clear() {
    _points.clear();
    // Without this reset, a trail enabled again on the same spot would record nothing until the
    // object had moved the minimum distance.
    _lastRecorded.reset();
}

void TrailRenderer::LateUpdate() {
    const double now = Now();
    // Runs before the emitting check so that a trail that has stopped emitting still fades out.
    std::erase_if(_points, [&](const Point& point) { return now - point.time >= _lifetime; });
    if (!_emitting) {
        return;
    }
    const Vec3 position = GetTransform().Position();
    // Distance is measured from the last recorded point, not the last frame: with a minimum of
    // 0.1, two steps of 0.06 in one direction record a point on the second.
    if (!_lastRecorded || Vec3::Distance(*_lastRecorded, position) >= _minVertexDistance) {
        _points.push_back({position, now});
        _lastRecorded = position;
    }
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

double TrailRenderer::Now() const {
    return GetRuntime().GetTime().TimeSinceStart();
}

}  // namespace engine
