/*
 * Measures how far a point lies from a shape's edge, negative inside. ShapeDistance first moves
 * the point into the shape's own frame, where the shape is centred on the origin and y runs up,
 * then picks a formula by kind. Polygons and capsules build on the distance to a segment, while
 * rounded rects and rings are combined from simpler shapes.
 */
#include "engine/present/ShapeDistance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The point in the shape's own frame: centred on its offset, its rotation undone.
Vec2 ToShapeFrame(const SpriteShape& shape, Vec2 point) {
    // The offset comes off before the rotation, so a shape turns about its own centre. With
    // rotation 90 the point (0, 1) becomes (1, 0): the shape's right side now faces up.
    const Vec2 centred = point - shape.offset;
    const float angle = -shape.rotation * kDegToRad;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {centred.x * c - centred.y * s, centred.x * s + centred.y * c};
}

// Outside, the first term is the distance to the nearest side or corner; inside it is zero and the
// second gives the nearest side as a negative. For half (2, 1), the point (3, 0) gives 1 and the
// centre gives -1.
float BoxDistance(Vec2 p, Vec2 half) {
    const float dx = std::fabs(p.x) - half.x;
    const float dy = std::fabs(p.y) - half.y;
    const Vec2 outside{std::max(dx, 0.0f), std::max(dy, 0.0f)};
    return outside.Magnitude() + std::min(std::max(dx, dy), 0.0f);
}

// First-order distance to an ellipse: its implicit value over the length of its gradient.
float EllipseDistance(Vec2 p, Vec2 radii) {
    const Vec2 scaled{p.x / radii.x, p.y / radii.y};
    const float length = scaled.Magnitude();
    const Vec2 gradient{p.x / (radii.x * radii.x), p.y / (radii.y * radii.y)};
    const float gradientLength = gradient.Magnitude();
    // At the centre the gradient vanishes and the division would fail; the nearest edge there is
    // the shorter radius away.
    if (length < 1e-6f || gradientLength < 1e-6f) {
        return -std::min(radii.x, radii.y);
    }
    return (length - 1.0f) * length / gradientLength;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = Vec2::Dot(ab, ab);
    // How far along the segment the nearest point lies, held to its ends; a segment of no length
    // counts as the point a.
    const float t =
        lengthSquared > 0.0f ? std::clamp(Vec2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

float PolygonDistance(Vec2 p, const std::vector<Vec2>& corners) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is included.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec2 a = corners[j];
        const Vec2 b = corners[i];
        nearest = std::min(nearest, SegmentDistance(p, a, b));
        // Each edge crossed by a ray going right flips the state, so an odd count means inside.
        // Comparing with > on both ends counts a shared corner once and skips level edges, which
        // would divide by zero.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
            inside = !inside;
        }
    }
    return inside ? -nearest : nearest;
}

// A segment along the longer axis, thickened by the shorter half: half (3, 1) is a segment from -2
// to 2 with radius 1.
float CapsuleDistance(Vec2 p, Vec2 half) {
    if (half.x >= half.y) {
        const float reach = half.x - half.y;
        return SegmentDistance(p, {-reach, 0.0f}, {reach, 0.0f}) - half.y;
    }
    const float reach = half.y - half.x;
    return SegmentDistance(p, {0.0f, -reach}, {0.0f, reach}) - half.x;
}

std::vector<Vec2> StarCorners(const SpriteShape& shape, Vec2 half) {
    std::vector<Vec2> corners;
    const int tips = std::max(shape.points, 3);
    corners.reserve(static_cast<std::size_t>(tips) * 2);
    // Tips and inner corners alternate, starting with a tip straight up; five tips put a corner
    // every 36 degrees.
    for (int i = 0; i < tips * 2; ++i) {
        const float reach = i % 2 == 0 ? 1.0f : shape.innerRadius;
        const float angle =
            std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / static_cast<float>(tips));
        corners.push_back({std::cos(angle) * half.x * reach, std::sin(angle) * half.y * reach});
    }
    return corners;
}

}  // namespace

float ShapeDistance(const SpriteShape& shape, Vec2 point) {
    const Vec2 p = ToShapeFrame(shape, point);
    const Vec2 half = shape.size * 0.5f;
    switch (shape.kind) {
        case ShapeKind::Circle:
            return EllipseDistance(p, half);
        case ShapeKind::Rect:
            return BoxDistance(p, half);
        case ShapeKind::RoundedRect: {
            // The box shrinks by the corner radius and the distance grows it back, rounding the
            // corners: size (1, 0.5) with radius 0.2 gives a corner of 0.1 around a box of half
            // (0.4, 0.15).
            const float corner =
                std::clamp(shape.radius, 0.0f, 0.5f) * std::min(shape.size.x, shape.size.y);
            return BoxDistance(p, {half.x - corner, half.y - corner}) - corner;
        }
        case ShapeKind::Triangle:
            return PolygonDistance(p, {{0.0f, half.y}, {half.x, -half.y}, {-half.x, -half.y}});
        case ShapeKind::Diamond:
            return PolygonDistance(
                p, {{0.0f, half.y}, {half.x, 0.0f}, {0.0f, -half.y}, {-half.x, 0.0f}});
        case ShapeKind::Ring: {
            const float keep = 1.0f - std::clamp(shape.thickness, 0.0f, 1.0f);
            const float outer = EllipseDistance(p, half);
            // A ring of full thickness has no hole, and zero radii would divide by zero.
            if (keep <= 0.0f) {
                return outer;
            }
            // Inside the outer ellipse and outside the inner one: thickness 0.25 on half 0.4
            // leaves a hole of radius 0.3.
            return std::max(outer, -EllipseDistance(p, half * keep));
        }
        case ShapeKind::Capsule:
            return CapsuleDistance(p, half);
        case ShapeKind::Star:
            return PolygonDistance(p, StarCorners(shape, half));
        case ShapeKind::Glyph:
            break;
    }
    return std::numeric_limits<float>::max();
}

}  // namespace engine
