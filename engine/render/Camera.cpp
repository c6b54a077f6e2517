/*
 * Converts points between world, viewport and screen space, and keeps each runtime's list of
 * enabled cameras. World points are first turned into the camera's local frame, then divided by
 * the half extents of the view at their depth; the inverse functions undo these steps in reverse.
 * Enabling and disabling maintain the list that Main searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Half of this stays below 90 degrees, where the tangent would blow up; the minimum keeps the
// half-height above zero, as it is used as a divisor.
constexpr float kMaxFieldOfView = 179.0f;
constexpr float kMinFieldOfView = 1e-3f;
// Depths closer to the eye than this are treated as this (no division by zero).
constexpr float kMinDepth = 1e-5f;

// The runtime's enabled cameras in the order they were enabled.
struct EnabledCameras {
    std::vector<Camera*> cameras;
};

// Keeps the sign, so a point just behind the eye still counts as behind.
float SafeDepth(float depth) {
    if (std::fabs(depth) >= kMinDepth) {
        return depth;
    }
    return depth < 0.0f ? -kMinDepth : kMinDepth;
}

}  // namespace

// _listed is left at false: if it were copied as true, OnEnable would skip the insertion and Main
// would not find the copy.
Camera::Camera(const Camera& other)
    : Component(other),
      _isMain(other._isMain),
      _orthographic(other._orthographic),
      _fieldOfView(other._fieldOfView),
      _orthographicSize(other._orthographicSize),
      _near(other._near),
      _far(other._far) {}

// Covers a camera destroyed while still enabled, which would otherwise leave a dangling pointer in
// the list.
Camera::~Camera() {
    if (_listed) {
        std::erase(GetRuntime().Local<EnabledCameras>().cameras, this);
    }
}

Camera* Camera::Main(Runtime& runtime) {
    for (Camera* camera : runtime.Local<EnabledCameras>().cameras) {
        if (camera->_isMain) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::Aspect() const {
    const Screen& screen = GetRuntime().GetScreen();
    return static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Transform& transform = GetTransform();
    // The inverse rotation brings the offset into camera axes, where z is the depth.
    const Vec3 local = transform.Rotation().Inverse().Rotate(world - transform.Position());
    const float halfHeight = HalfHeightAt(SafeDepth(local.z));
    const float halfWidth = halfHeight * Aspect();
    // Returns the true depth, not the one adjusted for division. Points behind a perspective
    // camera come out mirrored, so callers must check z before using x and y.
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const float halfHeight = HalfHeightAt(viewport.z);
    const float halfWidth = halfHeight * Aspect();
    const Vec3 local{(viewport.x - 0.5f) * 2.0f * halfWidth,
                     (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation().Rotate(local);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Screen& screen = GetRuntime().GetScreen();
    return {viewport.x * static_cast<float>(screen.Width()),
            (1.0f - viewport.y) * static_cast<float>(screen.Height()), viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Screen& size = GetRuntime().GetScreen();
    return {screen.x / static_cast<float>(size.Width()),
            1.0f - screen.y / static_cast<float>(size.Height()), screen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Unprojecting at the near depth gives the ray's start. Orthographic rays all run along the
    // view direction, perspective ones away from the eye.
    const Vec3 onNear = ScreenToWorldPoint({screen.x, screen.y, _near});
    if (_orthographic) {
        return {onNear, GetTransform().Forward()};
    }
    return {onNear, (onNear - GetTransform().Position()).Normalized()};
}

std::optional<Vec3> Camera::ScreenToGroundPoint(Vec2 screen, float groundHeight) const {
    return ScreenPointToRay(screen).IntersectHorizontalPlane(groundHeight);
}

float Camera::PixelsPerUnitAt(float depth) const {
    const float height = static_cast<float>(GetRuntime().GetScreen().Height());
    // With a screen height of 1080 and an orthographic half-height of 5, this is 1080 / 10 = 108
    // pixels per unit at any depth.
    return height / (2.0f * HalfHeightAt(SafeDepth(depth)));
}

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

void Camera::SetClipPlanes(float near, float far) {
    _near = near;
    _far = far;
}

void Camera::OnEnable() {
    // The flag keeps a camera from being listed twice and makes a repeated call harmless.
    if (!_listed) {
        _listed = true;
        GetRuntime().Local<EnabledCameras>().cameras.push_back(this);
    }
}

void Camera::OnDisable() {
    if (_listed) {
        _listed = false;
        std::erase(GetRuntime().Local<EnabledCameras>().cameras, this);
    }
}

float Camera::HalfHeightAt(float depth) const {
    if (_orthographic) {
        return _orthographicSize;
    }
    // At 60 degrees and depth 10 this is 10 * tan(30°), about 5.77 units.
    return depth * std::tan(_fieldOfView * 0.5f * kDegToRad);
}

}  // namespace engine
