/*
 * Keeps its keys in time order, which Evaluate relies on for its end checks and its binary search.
 * Linear and Constant build two-key curves whose tangents make the general formula give a straight
 * line.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    const float span = timeEnd - timeStart;
    // Two keys at the same time would divide by zero, so their slope is 0.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve(
        {{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The first key after time; the one before it starts the segment, so the span is positive.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    // When several keys share a time, a is the last of them and the value jumps there.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. On
    // the default Linear curve at time 0.5 the weights are 0.5, 0.125, 0.5 and -0.125, giving
    // 0.125 + 0.5 - 0.125 = 0.5.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
