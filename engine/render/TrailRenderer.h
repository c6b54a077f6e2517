#pragma once
// A fading ribbon behind a moving object. After each frame's updates it drops points older than
// `Lifetime` seconds of scaled time and, while emitting, records the object's world position when
// it is the first or lies at least `MinVertexDistance` from the last one recorded. A point's
// colour is the gradient at its age over `Lifetime` (0 = just recorded, 1 = about to expire) times
// the renderer's effective colour. Disabling clears the points.

#include <optional>
#include <vector>

#include "engine/render/ColourGradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    struct Point {
        Vec3 position;
        // Scaled time at which it was recorded.
        double time = 0.0;
    };

    TrailRenderer() = default;

    [[nodiscard]] RendererKind Kind() const override { return RendererKind::Trail; }
    // Seconds a point lives.
    [[nodiscard]] float Lifetime() const { return _lifetime; }
    [[nodiscard]] float Width() const { return _width; }
    [[nodiscard]] float MinVertexDistance() const { return _minVertexDistance; }
    [[nodiscard]] const ColourGradient& Gradient() const { return _gradient; }
    [[nodiscard]] bool Emitting() const { return _emitting; }
    // Oldest first. While emitting, the presenter joins the newest point to the object itself.
    [[nodiscard]] const std::vector<Point>& Points() const { return _points; }
    [[nodiscard]] float AgeOf(const Point& point) const;
    [[nodiscard]] Colour ColourOf(const Point& point) const;

    // Non-positive lifetimes are kept as a very short one.
    void SetLifetime(float seconds);
    void SetWidth(float width) { _width = width; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    void SetGradient(ColourGradient gradient) { _gradient = std::move(gradient); }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    void Clear();

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    [[nodiscard]] double Now() const;

    float _lifetime = 1.0f;
    float _width = 0.2f;
    float _minVertexDistance = 0.1f;
    ColourGradient _gradient;
    bool _emitting = true;
    std::vector<Point> _points;
    // Kept after that point expires, so a trail at rest stays empty.
    std::optional<Vec3> _lastRecorded;
};

}  // namespace engine
