#pragma once
// The eye the world is drawn through: its object's position and rotation (looking along local +z,
// y up), a vertical field of view in degrees (or an orthographic half-height), near and far planes,
// and the aspect of the runtime's screen.
//
// Coordinates. Viewport: (0, 0) bottom-left to (1, 1) top-right, z = depth in world units along the
// view direction. Screen: pixels, origin at the top-left, y down (as pointer positions), z = depth.
// Battlefield convention: y is up and the ground is the x-z plane; the camera stands on the -z side
// above the ground looking toward +z and down, so the player's side (-z) is at the bottom of the
// screen and the enemy's side (+z) at the top.

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Ray.h"

namespace engine {

class Runtime;

class Camera : public Component {
public:
    Camera() = default;
    // A copy starts outside the list of enabled cameras.
    Camera(const Camera& other);
    ~Camera() override;

    // The first enabled camera marked main on a live object, in the order they were enabled, or
    // null. Borrowed: look it up again in later frames.
    [[nodiscard]] static Camera* Main(Runtime& runtime);

    [[nodiscard]] bool IsMain() const { return _isMain; }
    [[nodiscard]] bool IsOrthographic() const { return _orthographic; }
    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    [[nodiscard]] float NearClipPlane() const { return _near; }
    [[nodiscard]] float FarClipPlane() const { return _far; }
    // Screen width over height.
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] Vec3 WorldToViewportPoint(Vec3 world) const;
    [[nodiscard]] Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
    [[nodiscard]] Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    [[nodiscard]] Vec3 ScreenToViewportPoint(Vec3 screen) const;
    // From the near plane through the screen point.
    [[nodiscard]] Ray ScreenPointToRay(Vec2 screen) const;
    // The point of the horizontal plane y = groundHeight under a screen point, or nothing when the
    // ray from that point does not reach the plane.
    [[nodiscard]] std::optional<Vec3> ScreenToGroundPoint(Vec2 screen,
                                                          float groundHeight = 0.0f) const;
    // Screen pixels per world unit for something at this depth (for sizing billboards).
    [[nodiscard]] float PixelsPerUnitAt(float depth) const;

    void SetMain(bool isMain) { _isMain = isMain; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Kept within (0, 179] degrees.
    void SetFieldOfView(float degrees);
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    void SetClipPlanes(float near, float far);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's height in world units at a depth.
    [[nodiscard]] float HalfHeightAt(float depth) const;

    bool _listed = false;
    bool _isMain = false;
    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
};

}  // namespace engine
