/*
 * Rebuilds a jagged polyline between two objects on each LateUpdate and hands it to the
 * LineRenderer beside it. The jitter is hashed from the seed, the point index and a time step
 * taken from the runtime's clock, so no shape is stored between frames and the offsets hold still
 * until the step changes. Cloning passes both end references through the clone map.
 */
#include "engine/render/LineBolt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ValueNoise.h"

namespace engine {

namespace {

// Two unit vectors across the bolt's direction.
std::pair<Vec3, Vec3> AcrossAxes(Vec3 direction) {
    const Vec3 along = direction.Normalized();
    Vec3 first = Vec3::Cross(along, Vec3::Up()).Normalized();
    // A vertical bolt is parallel to up, so the cross product has no length; world right then
    // serves as the perpendicular.
    if (first.SqrMagnitude() == 0.0f) {
        first = Vec3::Right();
    }
    return {first, Vec3::Cross(along, first).Normalized()};
}

}  // namespace

void LineBolt::Awake() {
    if (GetComponent<LineRenderer>() == nullptr) {
        Log::Error("LineBolt '{}': no LineRenderer on the object", Name());
    }
}

void LineBolt::LateUpdate() {
    auto* line = GetComponent<LineRenderer>();
    if (line == nullptr) {
        return;
    }
    GameObject* start = _start.Get();
    GameObject* end = _end.Get();
    if (start == nullptr || end == nullptr) {
        line->SetPositions({});
        return;
    }
    const Vec3 from = start->GetTransform().Position();
    const Vec3 to = end->GetTransform().Position();
    const auto [across, second] = AcrossAxes(to - from);
    const auto step = static_cast<std::int64_t>(
        std::floor(GetRuntime().GetTime().TimeSinceStart() * _changesPerSecond));

    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(_segments) + 1);
    for (int i = 0; i <= _segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(_segments);
        // The jitter fades to nothing at both ends.
        const float reach = _amplitude * std::sin(std::numbers::pi_v<float> * t);
        // Gives each step its own block of 1024 keys, distinct while the index stays below 1024.
        // At 20 changes per second, 1.5 s is step 30, so point 3 hashes key 30723.
        const std::int64_t key = step * 1024 + i;
        const float offsetA = ValueNoise::Hash(_seed, key) * reach;
        const float offsetB = ValueNoise::Hash(_seed + 1, key) * reach;
        points.push_back(Vec3::Lerp(from, to, t) + across * offsetA + second * offsetB);
    }
    // sin(pi) is not exactly 0 in floats: pin the ends.
    points.front() = from;
    points.back() = to;
    line->SetPositions(std::move(points));
}

void LineBolt::OnCloned(const CloneMap& map) {
    _start = map.Remap(_start);
    _end = map.Remap(_end);
}

}  // namespace engine
