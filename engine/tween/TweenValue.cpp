#include "engine/tween/TweenValue.h"

#include <cmath>

namespace engine {

float Interpolate(float from, float to, float progress) {
    return from + (to - from) * progress;
}

int Interpolate(int from, int to, float progress) {
    const double span = static_cast<double>(to) - static_cast<double>(from);
    return static_cast<int>(std::lround(static_cast<double>(from) + span * progress));
}

Vec2 Interpolate(Vec2 from, Vec2 to, float progress) {
    return Vec2::Lerp(from, to, progress);
}

Vec3 Interpolate(Vec3 from, Vec3 to, float progress) {
    return Vec3::Lerp(from, to, progress);
}

Colour Interpolate(Colour from, Colour to, float progress) {
    return Colour::Lerp(from, to, progress);
}

Quat Interpolate(Quat from, Quat to, float progress) {
    float cosAngle = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // q and -q are the same rotation; flip one so the path takes the shorter arc.
    if (cosAngle < 0.0f) {
        to = {-to.x, -to.y, -to.z, -to.w};
        cosAngle = -cosAngle;
    }
    float weightFrom = 1.0f - progress;
    float weightTo = progress;
    // Nearly equal rotations: a normalised straight blend avoids dividing by a tiny sine.
    if (cosAngle < 0.9995f) {
        const float angle = std::acos(cosAngle);
        const float sine = std::sin(angle);
        weightFrom = std::sin((1.0f - progress) * angle) / sine;
        weightTo = std::sin(progress * angle) / sine;
    }
    Quat result{weightFrom * from.x + weightTo * to.x, weightFrom * from.y + weightTo * to.y,
                weightFrom * from.z + weightTo * to.z, weightFrom * from.w + weightTo * to.w};
    const float length = std::sqrt(result.x * result.x + result.y * result.y + result.z * result.z +
                                   result.w * result.w);
    if (length > 0.0f) {
        result = {result.x / length, result.y / length, result.z / length, result.w / length};
    }
    return result;
}

}  // namespace engine
