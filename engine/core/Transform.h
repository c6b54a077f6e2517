#pragma once
// Position, rotation and scale of a GameObject, local to its parent; world values are derived
// through the parent chain. y is up; the ground is the x-z plane.

#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

class GameObject;
class Transform;

// Told after each write of a transform's own position and after it changes parent (a parent's
// own move is not reported), and when the transform goes. A transform has at most one watcher,
// which unhooks itself before it goes.
class ITransformWatcher {
public:
    virtual void PositionChanged(Transform& transform, std::uint32_t token) = 0;
    virtual void TransformGone(std::uint32_t token) = 0;

protected:
    ~ITransformWatcher() = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    ~Transform() {
        if (_watcher != nullptr) {
            _watcher->TransformGone(_watcherToken);
        }
    }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& GetGameObject() const { return *_owner; }
    [[nodiscard]] Transform* Parent() const { return _parent; }

    [[nodiscard]] Vec3 LocalPosition() const { return _localPosition; }
    [[nodiscard]] Quat LocalRotation() const { return _localRotation; }
    [[nodiscard]] Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position) {
        _localPosition = position;
        NotifyWatcher();
    }
    void SetLocalRotation(Quat rotation) { _localRotation = rotation; }
    void SetLocalScale(Vec3 scale) { _localScale = scale; }

    [[nodiscard]] Vec3 Position() const;
    [[nodiscard]] Quat Rotation() const;
    [[nodiscard]] Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    [[nodiscard]] Vec3 Forward() const { return Rotation().Rotate(Vec3::Forward()); }
    [[nodiscard]] Vec3 Right() const { return Rotation().Rotate(Vec3::Right()); }
    [[nodiscard]] Vec3 Up() const { return Rotation().Rotate(Vec3::Up()); }
    void LookAt(Vec3 worldPoint);

    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;

    // Copies local values from another transform (used when cloning templates).
    void CopyLocalFrom(const Transform& other);

    // The watcher (null: none) and the token it is told with.
    [[nodiscard]] ITransformWatcher* Watcher() const { return _watcher; }
    [[nodiscard]] std::uint32_t WatcherToken() const { return _watcherToken; }
    void SetWatcher(ITransformWatcher* watcher, std::uint32_t token = 0) {
        _watcher = watcher;
        _watcherToken = token;
    }

private:
    friend class GameObject;

    void NotifyWatcher() {
        if (_watcher != nullptr) {
            _watcher->PositionChanged(*this, _watcherToken);
        }
    }

    GameObject* _owner;
    // The parent object's, which the object keeps current.
    Transform* _parent = nullptr;
    ITransformWatcher* _watcher = nullptr;
    std::uint32_t _watcherToken = 0;
    Vec3 _localPosition{};
    Quat _localRotation{};
    Vec3 _localScale = Vec3::One();
};

}  // namespace engine
