/*
 * Builds the tweens that move, scale, turn, jump and punch a transform. Plain moves to an end
 * value go to the tween manager as a getter and setter pair, while jumps, punches and relative
 * turns use drivers that capture a start value and compute every later value from it. The channel
 * is a template argument, so one driver serves both world and local values. Objects are held
 * through Ref and checked at each use, and every tween passes through Attach before it is
 * returned.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Which of a transform's values a tween reads and writes.
enum class Channel { Position, LocalPosition, LocalScale, Rotation, LocalRotation };

// The branches return different types, positions and scales as Vec3 and rotations as Quat, so the
// choice has to be made at compile time for auto to deduce one type.
template <Channel C>
auto Read(const Transform& transform) {
    if constexpr (C == Channel::Position) {
        return transform.Position();
    } else if constexpr (C == Channel::LocalPosition) {
        return transform.LocalPosition();
    } else if constexpr (C == Channel::LocalScale) {
        return transform.LocalScale();
    } else if constexpr (C == Channel::Rotation) {
        return transform.Rotation();
    } else {
        return transform.LocalRotation();
    }
}

// Must cover the same channels as Read: a value captured through one is put back through the
// other.
template <Channel C, class Value>
void Write(Transform& transform, Value value) {
    if constexpr (C == Channel::Position) {
        transform.SetPosition(value);
    } else if constexpr (C == Channel::LocalPosition) {
        transform.SetLocalPosition(value);
    } else if constexpr (C == Channel::LocalScale) {
        transform.SetLocalScale(value);
    } else if constexpr (C == Channel::Rotation) {
        transform.SetRotation(value);
    } else {
        transform.SetLocalRotation(value);
    }
}

// Aims the tween at the transform's object and ties it to that object's life.
Tween Attach(Transform& transform, Tween tween) {
    GameObject& object = transform.GetGameObject();
    return tween.SetTarget(object).SetLink(object);
}

// The lambdas capture a Ref and not the transform, since they may be called after the object is
// gone. The getter then answers a default Value and the setter writes nothing.
template <Channel C, class Value>
Tween ValueTween(Transform& transform, Value endValue, float duration) {
    const Ref<GameObject> object(transform.GetGameObject());
    auto getter = [object]() -> Value {
        return object ? Read<C>(object->GetTransform()) : Value{};
    };
    auto setter = [object](Value value) {
        if (GameObject* live = object.Get()) {
            Write<C>(live->GetTransform(), value);
        }
    };
    TweenManager& tweens = transform.GetGameObject().GetRuntime().Tweens();
    return Attach(transform, tweens.To(std::move(getter), std::move(setter), endValue, duration));
}

// Height above the straight line, in jump powers, at progress p of numJumps equal hops.
float HopHeight(float progress, int numJumps) {
    const float hops = progress * static_cast<float>(numJumps);
    // The fraction of the current hop gives a parabola that is 0 at take-off and landing and 1 in
    // the middle. With 2 jumps, progress 0.25 gives hops 0.5 and height 1, and progress 0.5 gives
    // hops 1 and height 0, the landing between them. Because floor rounds down, an easing that
    // dips below 0 still gives a fraction from 0 up to 1.
    const float within = hops - std::floor(hops);
    return 4.0f * within * (1.0f - within);
}

// Offset from the start, in punches, at progress p: swing i (of vibrato) rises and falls as half
// a sine, its size falling linearly, alternate swings reversed and scaled by elasticity.
float PunchOffset(float progress, int vibrato, float elasticity) {
    // Exactly 0 at and beyond both ends, so PunchDriver can put the start value back without
    // rounding. Progress that an easing pushes outside the range also counts as rest.
    if (progress <= 0.0f || progress >= 1.0f) {
        return 0.0f;
    }
    // With vibrato 4 and elasticity 0.5, progress 0.375 gives swings 1.5: swing 1 is halfway
    // through, its size is 1 - 1/4 = 0.75, its direction -0.5 and the sine 1, so the offset is
    // -0.375. Vibrato must be at least 1, as it is a divisor here; PunchTween sees to that.
    const float swings = progress * static_cast<float>(vibrato);
    const float swing = std::floor(swings);
    const float size = 1.0f - swing / static_cast<float>(vibrato);
    const float direction = static_cast<int>(swing) % 2 == 0 ? 1.0f : -elasticity;
    return direction * size * std::sin(std::numbers::pi_v<float> * (swings - swing));
}

// Moves along the straight line from start to end and adds the hops on top. CaptureStart has to
// run before Apply, which otherwise starts from the initial value of _start.
template <Channel C>
class JumpDriver final : public TweenDriver {
public:
    JumpDriver(GameObject& object, Vec3 end, float power, int numJumps)
        : _object(object), _end(end), _power(power), _numJumps(numJumps) {}

    void CaptureStart() override {
        if (_object) {
            _start = Read<C>(_object->GetTransform());
        }
    }
    void Apply(float progress) override {
        GameObject* object = _object.Get();
        if (object == nullptr) {
            return;
        }
        Vec3 position = _end;
        // At exactly 1 the end value is written as given, free of rounding from the interpolation.
        // The test is for equality, so progress beyond 1 from an overshooting easing still goes
        // through the formula.
        if (progress != 1.0f) {
            position = Vec3::Lerp(_start, _end, progress);
            // The height is added to y of the tweened channel: world y for Jump, the parent's y
            // for JumpLocal.
            position.y += _power * HopHeight(progress, _numJumps);
        }
        Write<C>(object->GetTransform(), position);
    }

private:
    Ref<GameObject> _object;
    Vec3 _start;
    Vec3 _end;
    float _power;
    int _numJumps;
};

// Swings a value around its captured start and leaves it there at the end. Each write is computed
// from _start and not from the current value, so nothing builds up over the frames, and a change
// made to the same value elsewhere is overwritten by the next write.
template <Channel C>
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(GameObject& object, Vec3 punch, int vibrato, float elasticity)
        : _object(object), _punch(punch), _vibrato(vibrato), _elasticity(elasticity) {}

    void CaptureStart() override {
        if (_object) {
            _start = Read<C>(_object->GetTransform());
        }
    }
    void Apply(float progress) override {
        if (GameObject* object = _object.Get()) {
            const float offset = PunchOffset(progress, _vibrato, _elasticity);
            // A zero offset writes _start itself, so the resting value comes back exact.
            Write<C>(object->GetTransform(), offset == 0.0f ? _start : _start + _punch * offset);
        }
    }

private:
    Ref<GameObject> _object;
    Vec3 _start;
    Vec3 _punch;
    int _vibrato;
    float _elasticity;
};

// Scales the Euler angles by progress instead of interpolating between two rotations, so turns of
// 360 degrees or more are played in full. For a turn of 360 about y, progress 0.5 writes a turn of
// 180, whereas the rotations at start and end are the same and would show no movement between
// them.
class TurnDriver final : public TweenDriver {
public:
    TurnDriver(GameObject& object, Vec3 eulerDegrees) : _object(object), _turn(eulerDegrees) {}

    void CaptureStart() override {
        if (_object) {
            _start = _object->GetTransform().LocalRotation();
        }
    }
    void Apply(float progress) override {
        if (GameObject* object = _object.Get()) {
            // Composed with the captured start each time; using the current rotation would add the
            // turns of all earlier frames.
            object->GetTransform().SetLocalRotation(_start * Quat::Euler(_turn * progress));
        }
    }

private:
    Ref<GameObject> _object;
    Quat _start;
    Vec3 _turn;
};

template <Channel C>
Tween JumpTween(Transform& transform, Vec3 endValue, float jumpPower, int numJumps,
                float duration) {
    // Zero jumps would leave the path flat and a negative count has no meaning as hops, so both
    // are raised to one and logged.
    if (numJumps < 1) {
        Log::Warning("Jump: {} jumps asked for; making one", numJumps);
        numJumps = 1;
    }
    GameObject& object = transform.GetGameObject();
    return Attach(
        transform,
        object.GetRuntime().Tweens().Create(
            std::make_unique<JumpDriver<C>>(object, endValue, jumpPower, numJumps), duration));
}

// Puts the settings into the range PunchOffset needs. Vibrato is at least 1, and elasticity is
// held between 0, where reversed swings stay at rest, and 1, where they go as far as forward ones
// of the same size. Out-of-range values are adjusted without a warning.
template <Channel C>
Tween PunchTween(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    GameObject& object = transform.GetGameObject();
    return Attach(transform,
                  object.GetRuntime().Tweens().Create(
                      std::make_unique<PunchDriver<C>>(object, punch, std::max(vibrato, 1),
                                                       std::clamp(elasticity, 0.0f, 1.0f)),
                      duration));
}

}  // namespace

// The end is in world space and each step writes a world position, so a parent that moves
// meanwhile does not shift the destination. With MoveLocal the path travels along with the parent.
Tween Move(Transform& transform, Vec3 endValue, float duration) {
    return ValueTween<Channel::Position>(transform, endValue, duration);
}

Tween MoveLocal(Transform& transform, Vec3 endValue, float duration) {
    return ValueTween<Channel::LocalPosition>(transform, endValue, duration);
}

Tween Scale(Transform& transform, Vec3 endValue, float duration) {
    return ValueTween<Channel::LocalScale>(transform, endValue, duration);
}

// Uniform scale: the same end value on all three axes, whatever the proportions at the start.
Tween Scale(Transform& transform, float endValue, float duration) {
    return Scale(transform, Vec3{endValue, endValue, endValue}, duration);
}

Tween Rotate(Transform& transform, Quat endValue, float duration) {
    return ValueTween<Channel::Rotation>(transform, endValue, duration);
}

Tween RotateLocal(Transform& transform, Quat endValue, float duration) {
    return ValueTween<Channel::LocalRotation>(transform, endValue, duration);
}

// The angles are relative to the local rotation at the start of the tween, unlike RotateLocal,
// whose argument is the final rotation.
Tween RotateLocalBy(Transform& transform, Vec3 eulerDegrees, float duration) {
    GameObject& object = transform.GetGameObject();
    return Attach(transform, object.GetRuntime().Tweens().Create(
                                 std::make_unique<TurnDriver>(object, eulerDegrees), duration));
}

Tween Jump(Transform& transform, Vec3 endValue, float jumpPower, int numJumps, float duration) {
    return JumpTween<Channel::Position>(transform, endValue, jumpPower, numJumps, duration);
}

Tween JumpLocal(Transform& transform, Vec3 endValue, float jumpPower, int numJumps,
                float duration) {
    return JumpTween<Channel::LocalPosition>(transform, endValue, jumpPower, numJumps, duration);
}

// The punch is added to the scale and does not multiply it: a punch of 0.2 on a scale of 1 peaks
// near 1.2.
Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PunchTween<Channel::LocalScale>(transform, punch, duration, vibrato, elasticity);
}

// Works on the local position, so the punch vector is in the parent's space and the object keeps
// following its parent while it shakes.
Tween PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato,
                    float elasticity) {
    return PunchTween<Channel::LocalPosition>(transform, punch, duration, vibrato, elasticity);
}

}  // namespace engine
