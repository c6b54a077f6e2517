#pragma once
// Drives a unit model's animation state machine and its scale: the 0.5 s spawn scale-in, the
// idle, walk, attack, death and win animations, and the hit callback run on each
// "AttackAnimationEnded" clip event of the looping attack. Its tweens target the model's object
// and stop whenever the model is disabled, so none outlives the life that started it.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/Unit/IHealth.h"
#include "game/Unit/UnitProperties.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vesk {

class UnitAnimator : public engine::Component {
public:
    static constexpr float kScaleDuration = 0.5f;
    // The death animation plays this long before the model shrinks away.
    static constexpr float kDieShrinkDelay = 2.0f;
    static constexpr std::string_view kMove = "Move";
    static constexpr std::string_view kAttack = "Attack";
    static constexpr std::string_view kDie = "Die";
    static constexpr std::string_view kWin = "Win";
    static constexpr std::string_view kSpeedAttack = "SpeedAttack";
    static constexpr std::string_view kMoveSpeed = "MoveSpeed";
    static constexpr std::string_view kRandomFrame = "RandomFrame";
    static constexpr std::string_view kAttackAnimationEnded = "AttackAnimationEnded";

    UnitAnimator() = default;
    // A clone starts without the run-time references; Init gives them.
    UnitAnimator(const UnitAnimator& other) : Component(other) {}

protected:
    // Records the default scale.
    void Awake() override;
    // Starts at scale 0: every life scales in.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

public:
    // Queries.
    [[nodiscard]] engine::Vec3 DefaultScale() const { return _defaultScale; }

    // Commands.
    // The effect templates are pooled particle objects; blink is the hit flash (may be empty).
    void Init(engine::Ref<UnitProperties> properties, engine::Ref<engine::GameObject> dieEffect,
              engine::Ref<engine::GameObject> spawnEffect, engine::Ref<IHealth> health,
              std::function<void()> blink);
    // Scales in from 0 over kScaleDuration (out-back), then runs callback.
    void Spawn(std::function<void()> callback);
    void SetAttackSpeedAnimation(float attackSpeed);
    void Idle();
    void Move();
    // callback runs at each "AttackAnimationEnded" event from now on.
    void Attack(std::function<void()> callback);
    // Shrinks to 0 (in-back) after kDieShrinkDelay, then runs callback.
    void Die(std::function<void()> callback);
    void Win();
    void AttackAnimationEnded();
    void OnDamageTake(float damage);

private:
    void OnAnimationEvent(const std::string& name);
    void KillTween();
    void PlayEffect(const engine::Ref<engine::GameObject>& effect);
    void Unsubscribe();
    [[nodiscard]] engine::Animator* StateMachine() const { return _animator.Get(); }

    engine::Ref<UnitProperties> _properties;
    engine::Ref<engine::Animator> _animator;
    std::function<void()> _callback;
    engine::Ref<engine::GameObject> _dieEffects;
    engine::Ref<engine::GameObject> _spawnEffect;
    engine::Ref<IHealth> _unitHealth;
    std::function<void()> _damageViewer;
    engine::Vec3 _defaultScale = engine::Vec3::One();
};

}  // namespace Vesk
