/*
 * Converts between a transform's stored local values and world space by recursing up the parent
 * chain, so world results are worked out on each call and nothing is cached. The world setters
 * first undo the parent's part, then store a local value. Writing the position tells the watcher;
 * writing only rotation or scale does not.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vec3 DivideSafe(Vec3 v, Vec3 s) {
    // A zero scale cannot be undone, so that axis comes back as 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? Vec3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    _localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
    NotifyWatcher();
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    _localRotation = parent != nullptr ? parent->Rotation().Inverse() * rotation : rotation;
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 worldPoint) {
    const Vec3 direction = worldPoint - Position();
    // A point at the transform's own position gives no direction, so the rotation then stays as it
    // was.
    if (direction.SqrMagnitude() > 0.0f) {
        SetRotation(Quat::LookRotation(direction));
    }
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotate, then move; InverseTransformPoint undoes these in the opposite order.
    const Vec3 own = _localPosition + _localRotation.Rotate(Vec3::Scale(_localScale, local));
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(own) : own;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    const Vec3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    // With no parent or rotation, local position x 10 and scale 2, world x 14 becomes (14 - 10) /
    // 2 = 2.
    return DivideSafe(_localRotation.Inverse().Rotate(inParent - _localPosition), _localScale);
}

void Transform::CopyLocalFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    NotifyWatcher();
}

}  // namespace engine
