/*
 * Translates a unit's commands into Animator parameters and scale tweens on the model. OnEnable
 * hides the model at scale 0, Init connects the health and the Animator, and Spawn grows it to the
 * scale that Awake recorded. Attack stores its callback; clip events come back through
 * OnAnimationEvent and AttackAnimationEnded, which run it. Health changes arrive at OnDamageTake
 * and trigger the blink. Spawn and Die share the scale, so each kills running tweens before it
 * starts its own.
 */
#include "game/Unit/UnitAnimator.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "game/Pool/PoolManager.h"

#include <utility>

namespace Vesk {

void UnitAnimator::Awake() {
    // Has to be read before OnEnable sets the scale to zero; otherwise Spawn would grow the model
    // to nothing.
    _defaultScale = GetTransform().LocalScale();
}

void UnitAnimator::OnEnable() {
    GetTransform().SetLocalScale(engine::Vec3::Zero());
}

void UnitAnimator::OnDisable() {
    KillTween();
}

void UnitAnimator::OnDestroy() {
    Unsubscribe();
    KillTween();
}

void UnitAnimator::Init(engine::Ref<UnitProperties> properties,
                        engine::Ref<engine::GameObject> dieEffect,
                        engine::Ref<engine::GameObject> spawnEffect, engine::Ref<IHealth> health,
                        std::function<void()> blink) {
    // Works on the old references, so it must run before they are replaced; otherwise a second
    // Init could leave a listener on the former health.
    Unsubscribe();
    _properties = std::move(properties);
    _dieEffects = std::move(dieEffect);
    _spawnEffect = std::move(spawnEffect);
    _unitHealth = std::move(health);
    _damageViewer = std::move(blink);
    if (IHealth* unitHealth = _unitHealth.Get()) {
        unitHealth->OnChangeHealth().AddListener(this, &UnitAnimator::OnDamageTake);
    }
    _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (engine::Animator* animator = StateMachine()) {
        animator->animationEvent.AddListener(this, &UnitAnimator::OnAnimationEvent);
    }
}

void UnitAnimator::Spawn(std::function<void()> callback) {
    PlayEffect(_spawnEffect);
    KillTween();
    if (engine::Animator* animator = StateMachine(); animator != nullptr && _properties) {
        // Written at each spawn because the stats may differ from the last life's; this also
        // overwrites a speed set by SetAttackSpeedAnimation.
        animator->SetFloat(kMoveSpeed, _properties->MoveSpeed());
        animator->SetFloat(kSpeedAttack, _properties->AttackSpeed());
    }
    engine::Scale(GetTransform(), _defaultScale, kScaleDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(std::move(callback));
}

void UnitAnimator::SetAttackSpeedAnimation(float attackSpeed) {
    if (engine::Animator* animator = StateMachine()) {
        animator->SetFloat(kSpeedAttack, attackSpeed);
    }
}

void UnitAnimator::Idle() {
    if (engine::Animator* animator = StateMachine()) {
        animator->SetBool(kMove, false);
        animator->SetBool(kAttack, false);
    }
}

void UnitAnimator::Move() {
    if (engine::Animator* animator = StateMachine()) {
        animator->SetBool(kMove, true);
        animator->SetBool(kAttack, false);
        animator->SetFloat(kRandomFrame, GetRuntime().GetRandom().Value());
    }
}

void UnitAnimator::Attack(std::function<void()> callback) {
    // Stays stored after Idle, Move or Die, so a late clip event still calls it; Unit::OnHit
    // checks for death itself.
    _callback = std::move(callback);
    if (engine::Animator* animator = StateMachine()) {
        animator->SetBool(kAttack, true);
        animator->SetBool(kMove, false);
    }
}

void UnitAnimator::Die(std::function<void()> callback) {
    if (engine::Animator* animator = StateMachine()) {
        animator->SetTrigger(kDie);
    }
    PlayEffect(_dieEffects);
    KillTween();
    // With a delay of 2.0 s and a duration of 0.5 s the callback runs 2.5 s after the call,
    // provided the model is not disabled before.
    engine::Scale(GetTransform(), engine::Vec3::Zero(), kScaleDuration)
        .SetDelay(kDieShrinkDelay)
        .SetEase(engine::Ease::InBack)
        .OnComplete(std::move(callback));
}

void UnitAnimator::Win() {
    if (engine::Animator* animator = StateMachine()) {
        animator->SetTrigger(kWin);
        animator->SetFloat(kRandomFrame, GetRuntime().GetRandom().Value());
    }
}

void UnitAnimator::AttackAnimationEnded() {
    if (_callback) {
        // A copy: the callback may start a new attack and replace itself.
        const std::function<void()> callback = _callback;
        callback();
    }
}

void UnitAnimator::OnDamageTake(float damage) {
    (void)damage;
    // The amount plays no part: each health change event blinks when a blink was given.
    if (_damageViewer) {
        _damageViewer();
    }
}

void UnitAnimator::OnAnimationEvent(const std::string& name) {
    if (name == kAttackAnimationEnded) {
        AttackAnimationEnded();
    }
}

void UnitAnimator::KillTween() {
    GetRuntime().Tweens().KillTweensOf(GetGameObject());
}

void UnitAnimator::PlayEffect(const engine::Ref<engine::GameObject>& effect) {
    if (const engine::GameObject* templ = effect.Get()) {
        PoolManager::GetPool(*templ, GetTransform().Position());
    }
}

void UnitAnimator::Unsubscribe() {
    if (IHealth* unitHealth = _unitHealth.Get()) {
        unitHealth->OnChangeHealth().RemoveListener(this, &UnitAnimator::OnDamageTake);
    }
    if (engine::Animator* animator = StateMachine()) {
        animator->animationEvent.RemoveListener(this, &UnitAnimator::OnAnimationEvent);
    }
}

}  // namespace Vesk
