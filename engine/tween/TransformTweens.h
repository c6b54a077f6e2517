#pragma once
// Tweens of a Transform: move, scale, rotate, jump and punch. Each runs on the manager of the
// transform's runtime, targets the transform's object (TweenManager::KillTweensOf) and is linked
// to it, so it dies with the object; it never writes to a destroyed object.

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

Tween Move(Transform& transform, Vec3 endValue, float duration);
Tween MoveLocal(Transform& transform, Vec3 endValue, float duration);
// Local scale.
Tween Scale(Transform& transform, Vec3 endValue, float duration);
Tween Scale(Transform& transform, float endValue, float duration);
// Along the shorter arc to the rotation.
Tween Rotate(Transform& transform, Quat endValue, float duration);
Tween RotateLocal(Transform& transform, Quat endValue, float duration);
// Turns by Euler degrees about the local axes, added to the start rotation; any angle, so
// (0, 720, 0) spins twice.
Tween RotateLocalBy(Transform& transform, Vec3 eulerDegrees, float duration);

// Moves in a straight line to endValue while hopping numJumps times: each hop is a parabola
// jumpPower high above the line. The ease maps the whole motion, hops included.
Tween Jump(Transform& transform, Vec3 endValue, float jumpPower, int numJumps, float duration);
Tween JumpLocal(Transform& transform, Vec3 endValue, float jumpPower, int numJumps, float duration);

// Swings the local scale (or local position) out by punch and back, vibrato times, each swing
// smaller than the last; swings the other way reach elasticity (0..1) of the swing before.
// Ends exactly on the start value.
Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

}  // namespace engine
