#pragma once
// A curve through keys (time, value, in and out tangents), evaluated with cubic Hermite segments
// between neighbouring keys and held at the first or last value outside them. Used for easing and
// for designer-drawn mappings (volume curves, count-up speeds).

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per unit of time) arriving at and leaving the key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    // A curve without keys evaluates to 0 everywhere.
    AnimationCurve() = default;
    // Keys are sorted by time; keys sharing a time keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line between two keys (by default from (0, 0) to (1, 1)).
    static AnimationCurve Linear(float timeStart = 0.0f, float valueStart = 0.0f,
                                 float timeEnd = 1.0f, float valueEnd = 1.0f);
    // A flat line at value between two keys.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return _keys; }
    [[nodiscard]] bool IsEmpty() const { return _keys.empty(); }
    // The time of the last key (0 without keys).
    [[nodiscard]] float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }
    [[nodiscard]] float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
