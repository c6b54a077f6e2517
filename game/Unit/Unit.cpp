/*
 * Runs one unit object through repeated lives. Awake builds the parts once and bundles them into
 * _container; each Init then loads new stats, resets the state and starts the spawn animation,
 * whose end calls Activate. Update dispatches on _currentState, and a change of state ends in
 * EnterState, which runs the entry action. Hits and the return to the pool arrive through animator
 * callbacks, while the deaths of the unit and of the enemy tower arrive as health events. Changes
 * of _workload or _isReady are passed to the own side's list by ReportToSide.
 */
#include "game/Unit/Unit.h"

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavAgent.h"
#include "game/Pool/PoolManager.h"
#include "game/Skills/ISkill.h"
#include "game/Targeting/ITargetSide.h"
#include "game/Unit/UnitAnimator.h"
#include "game/Unit/UnitDamageHandler.h"
#include "game/Unit/UnitHealth.h"
#include "game/Unit/UnitMover.h"
#include "game/Unit/UnitProperties.h"
#include "game/Utility/EnumMembers.h"

#include <utility>

namespace Vesk {

namespace {

using Vesk_Brimholds::Skills::SkillTriggerType;

constexpr double kDeathSoundDelayMs = 100.0;

engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* node = object.Get();
    return node != nullptr ? node->TransformRef() : engine::Ref<engine::Transform>();
}

// Fire-and-forget routine of the death; ends early when its token is cancelled.
engine::Task<> WaitThen(engine::Scheduler& scheduler, double milliseconds,
                        engine::CancellationToken token, std::function<void()> action) {
    co_await engine::DelayMs(scheduler, milliseconds, engine::Clock::Scaled, std::move(token));
    action();
}

}  // namespace

// Members not listed take their defaults: the copy starts in Waiting with no target, no parts and
// no OnDied listeners. The unique_ptr members also rule out a defaulted copy.
Unit::Unit(const Unit& other)
    : Component(other), ITargetable(other), _design(other._design), _links(other._links) {}

Unit::Unit() = default;

// Defined here, where UnitProperties, UnitMover and UnitHealth are complete types; the header only
// declares them, and a unique_ptr cannot delete an incomplete type.
Unit::~Unit() = default;

void Unit::Awake() {
    auto* agent = GetComponent<engine::NavAgent>();
    _properties = std::make_unique<UnitProperties>(GetGameObject().Name());
    if (_links.CreateDetector) {
        _detector = _links.CreateDetector(*this);
    }
    _unitMover = std::make_unique<UnitMover>(*_properties, engine::Ref<engine::NavAgent>(agent));
    _health = std::make_unique<UnitHealth>(*_properties);
    if (_links.CreateBuffReceiver) {
        _buffReceiver = _links.CreateBuffReceiver(*this);
    }
    for (const UnitModelData& model : _design.ModelData) {
        const bool chosen = model.ModelType() == _design.BalanceModelType;
        if (engine::GameObject* object = model.Model().Get()) {
            object->SetActive(chosen);
        }
        UnitAnimator* animator = model.UnitAnimator().Get();
        if (!chosen || animator == nullptr) {
            continue;
        }
        _animator = engine::Ref<UnitAnimator>(animator);
        std::function<void()> blink;
        if (_links.Blink) {
            // Captures a Ref instead of this, so a blink that arrives after the unit is gone finds
            // nothing and is skipped.
            blink = [self = engine::Ref<Unit>(this), flash = _links.Blink] {
                if (Unit* unit = self.Get()) {
                    flash(*unit);
                }
            };
        }
        animator->Init(Properties(), _design.DieEffect, _design.SpawnEffect, Health(),
                       std::move(blink));
    }
    _container = BuildContainer();
    if (_links.CompleteContainer) {
        _links.CompleteContainer(*this, _container);
    }
}

void Unit::Update() {
    const float deltaTime = GetRuntime().GetTime().DeltaTime();
    // Runs down in every state, so a unit leaving a long stun may search at once. With 0.125 s
    // frames a cooldown of 0.2 goes to 0.075 and then to -0.05, and the second frame is the one
    // that searches.
    _currentCooldown -= deltaTime;
    switch (_currentState) {
        case UnitBehaviourState::Attack:
            AttackUpdate();
            break;
        case UnitBehaviourState::Move:
            MoveUpdate();
            break;
        case UnitBehaviourState::Idle:
            FindTarget();
            break;
        case UnitBehaviourState::Waiting:
        case UnitBehaviourState::Die:
            break;
    }
    if (_buffReceiver) {
        _buffReceiver->Update(deltaTime);
    }
}

void Unit::OnDisable() {
    // Leaving play (back to the pool, or destroyed): nothing of this life may run on.
    _lifeRoutines.Cancel();
    // A cancelled source stays cancelled, so the next life needs a new one or its death sound
    // would be cancelled too.
    _lifeRoutines = engine::CancellationTokenSource();
    GetRuntime().Tweens().KillTweensOf(GetGameObject());
}

void Unit::OnDestroy() {
    Unsubscribe();
}

void Unit::OnCloned(const engine::CloneMap& map) {
    // The copied design still points at the template's objects; without this step a clone would
    // switch and animate the template's models instead of its own. DieEffect and SpawnEffect are
    // left alone, being templates for pooled effects rather than parts of the unit.
    for (UnitModelData& model : _design.ModelData) {
        model.Repoint(map.Remap(model.Model()), map.Remap(model.UnitAnimator()));
    }
    _design.SpawnHealthBar = map.Remap(_design.SpawnHealthBar);
    _design.HitContactSpot = map.Remap(_design.HitContactSpot);
    _design.VfxsContainer = map.Remap(_design.VfxsContainer);
    _design.SideMark = map.Remap(_design.SideMark);
}

void Unit::Init(Vesk::PlayerType playerType, engine::Ref<ITargetable> towerEnemy,
                engine::Ref<ITargetable> playerTower, const Brimholds::Data::UnitStats& stats) {
    _towerEnemy = std::move(towerEnemy);
    _ownSide = engine::DynamicRefCast<ITargetSide>(playerTower);
    _playerType = playerType;
    if (_links.ShowSide) {
        _links.ShowSide(*this, playerType);
    }
    // Must come before Spawn, which copies the move and attack speeds of this life into the
    // animator.
    _properties->Update(stats);
    if (_detector && _links.SetTowers) {
        _links.SetTowers(*_detector, _towerEnemy, playerTower);
    }
    _workload = 0;
    _isReady = false;
    ReportToSide();
    _target.Reset();
    if (_buffReceiver) {
        _buffReceiver->Reset();
    }
    _health->Restart();
    if (UnitAnimator* animator = _animator.Get()) {
        animator->Spawn([self = engine::Ref<Unit>(this)] {
            if (Unit* unit = self.Get()) {
                unit->Activate();
            }
        });
    }
    // Replaces whatever the last life's skills wrapped around the slots, so ApplySkill has to come
    // after Init.
    InitBehaviour();
    // EnterState is called directly because SetCurrentState refuses to leave Die, the state a
    // pooled unit comes back in after a death. From here Update already searches for targets, even
    // while the spawn animation plays and _isReady is false.
    if (_currentState != UnitBehaviourState::Idle) {
        EnterState(UnitBehaviourState::Idle);
    }
}

void Unit::ApplySkill(Vesk_Brimholds::Skills::ISkill& skill) {
    const auto& config = skill.SkillConfig();
    if (!config) {
        return;
    }
    switch (config->SpellTriggerType()) {
        case SkillTriggerType::PassiveBuff:
            skill.WrapPassiveBuff(_container);
            break;
        case SkillTriggerType::OnAttack:
            // The wrapper receives the current slot and its result replaces it, so skills stack in
            // call order: a second OnAttack skill is handed the first one's result.
            _actionBehaviour = skill.WrapAction(_actionBehaviour, _container);
            break;
        case SkillTriggerType::OnDamageTake:
            _damagableBehaviour = skill.WrapDamagable(_damagableBehaviour, _container);
            break;
        case SkillTriggerType::OnCrit:
        case SkillTriggerType::OnLevelComplete:
            break;
    }
}

void Unit::Activate() {
    _health->Died().AddListener(this, &Unit::OnHealthDied);
    if (ITargetable* tower = _towerEnemy.Get()) {
        // Kept apart from _towerEnemy so that Unsubscribe can still reach the health after
        // OnEnemyTowerDied has cleared the tower.
        _towerEnemyHealth = tower->Health();
        if (IHealth* towerHealth = _towerEnemyHealth.Get()) {
            towerHealth->Died().AddListener(this, &Unit::OnEnemyTowerDied);
        }
    }
    _isReady = true;
    ReportToSide();
    // Hits do not wait for the spawn to end: a unit killed meanwhile dies now.
    if (_health->IsDie()) {
        OnHealthDied();
    } else if (const IHealth* towerHealth = _towerEnemyHealth.Get();
               towerHealth != nullptr && towerHealth->IsDie()) {
        OnEnemyTowerDied();
    }
}

void Unit::Deactivate() {
    _isReady = false;
    ReportToSide();
    if (_links.DeactivateEffects) {
        _links.DeactivateEffects(*this);
    }
    if (_buffReceiver) {
        _buffReceiver->Reset();
    }
    Unsubscribe();
}

std::int32_t Unit::RewardExp() const {
    return _properties ? _properties->Reward() : 0;
}

engine::Ref<engine::Transform> Unit::SpawnHealthBar() const {
    return TransformOf(_design.SpawnHealthBar);
}

engine::Ref<UnitProperties> Unit::Properties() const {
    return engine::Ref<UnitProperties>(_properties.get(), Handle());
}

engine::Ref<TargetDetector> Unit::Detector() const {
    return engine::Ref<TargetDetector>(_detector.get(), Handle());
}

engine::Ref<UnitMover> Unit::Mover() const {
    return engine::Ref<UnitMover>(_unitMover.get(), Handle());
}

engine::Ref<IHealth> Unit::Health() const {
    return engine::Ref<IHealth>(_health.get(), Handle());
}

engine::Ref<IBuffable> Unit::BuffReceiver() const {
    return engine::Ref<IBuffable>(_buffReceiver.get(), Handle());
}

void Unit::SetWorkload(std::int32_t workload) {
    _workload = workload;
    ReportToSide();
}

bool Unit::ReportsTo(const SideUnits& units) const {
    const ITargetSide* side = _ownSide.Get();
    return side != nullptr && &side->Units() == &units;
}

void Unit::ReportToSide() const {
    if (const ITargetSide* side = _ownSide.Get()) {
        side->Units().Refresh(*this);
    }
}

void Unit::SetCurrentState(UnitBehaviourState state) {
    if (state == _currentState) {
        // Writing the same state skips the entry action, so a repeated search that ends in Attack
        // or Move again does not restart the animation.
        return;
    }
    if (_currentState == UnitBehaviourState::Die) {
        engine::Log::Warning("Unit {}: a dead unit cannot move to {}", Name(),
                             Utility::EnumText(state));
        return;
    }
    EnterState(state);
}

void Unit::Stun() {
    if (_currentState != UnitBehaviourState::Die) {
        SetCurrentState(UnitBehaviourState::Waiting);
    }
}

void Unit::ReleaseStun() {
    if (_currentState == UnitBehaviourState::Waiting) {
        SetCurrentState(UnitBehaviourState::Idle);
    }
}

ComponentContainer Unit::BuildContainer() {
    ComponentContainer container;
    container.Properties = Properties();
    container.Animator = _animator;
    container.Detector = Detector();
    container.Mover = Mover();
    container.Health = Health();
    container.BuffReceiver = BuffReceiver();
    container.TransformUnit = GetGameObject().TransformRef();
    container.SpawnHealthbarTransform = SpawnHealthBar();
    container.SizeHealthbar = {_design.SizeHealthBar.x, _design.SizeHealthBar.y, 0.0f};
    return container;
}

void Unit::SetBehaviours(std::shared_ptr<IDamagable> damagable,
                         std::shared_ptr<UnitSystem::IAction> action) {
    _damagableBehaviour = std::move(damagable);
    _actionBehaviour = std::move(action);
}

std::shared_ptr<IDamagable> Unit::MakeBaseDamagable() const {
    return std::make_shared<UnitDamageHandler>(Properties(), _container.TransformUnit, Health(),
                                               _links.ShowDamage);
}

std::shared_ptr<UnitSystem::IAction> Unit::MakeBaseAttack() {
    return _links.CreateAttack ? _links.CreateAttack(*this) : nullptr;
}

void Unit::EnterState(UnitBehaviourState state) {
    _currentState = state;
    UnitAnimator* animator = _animator.Get();
    switch (state) {
        case UnitBehaviourState::Waiting:
        case UnitBehaviourState::Idle:
            _unitMover->StopMove();
            if (animator != nullptr) {
                animator->Idle();
            }
            break;
        case UnitBehaviourState::Move:
            if (animator != nullptr) {
                animator->Move();
            }
            break;
        case UnitBehaviourState::Attack:
            _unitMover->StopMove();
            if (animator != nullptr) {
                animator->Attack([self = engine::Ref<Unit>(this)] {
                    if (Unit* unit = self.Get()) {
                        unit->OnHit();
                    }
                });
            }
            break;
        case UnitBehaviourState::Die:
            StartDeath();
            break;
    }
}

void Unit::FindTarget() {
    if (_currentCooldown > 0.0f || _health->IsDie()) {
        return;
    }
    _currentCooldown = CooldownFindTarget;
    // The old target is given up before the next is requested, even if the same one is picked
    // again, so its Workload drops by one on each search.
    ReleaseTarget();
    if (_actionBehaviour) {
        _target = _actionBehaviour->GetTarget();
    }
    if (!IsTargetValid()) {
        SetCurrentState(UnitBehaviourState::Idle);
        return;
    }
    SetCurrentState(_actionBehaviour->CheckDistance() ? UnitBehaviourState::Attack
                                                      : UnitBehaviourState::Move);
}

void Unit::MoveUpdate() {
    if (const ITargetable* target = _target.Get()) {
        if (const IDamagable* damagable = target->DamagableSlot()) {
            _unitMover->Move(damagable->GetPosition(GetTransform().Position()));
        }
    }
    // The unit walks every frame but decides anew only when the cooldown allows, so one coming
    // into reach may walk on for about 0.2 s before it attacks.
    FindTarget();
}

void Unit::AttackUpdate() {
    if (IsTargetValid() && _actionBehaviour->CheckDistance()) {
        return;
    }
    SetCurrentState(UnitBehaviourState::Idle);
}

void Unit::OnHit() {
    if (_currentState == UnitBehaviourState::Die) {
        return;
    }
    if (_actionBehaviour) {
        _actionBehaviour->Execute();
    }
    // Looked up after Execute, which may have killed the target. The order of the test below
    // matters: IsTargetValid rules out a null target before Workload is read. A living target with
    // Workload 1 is kept, while one with 0 leads to a new search if the cooldown has run out.
    const ITargetable* target = _target.Get();
    if (!IsTargetValid() || target->Workload() <= 0) {
        FindTarget();
    }
}

void Unit::ReleaseTarget() {
    if (ITargetable* target = _target.Get()) {
        // Gives back this unit's share: a target with Workload 3 goes to 2, and a Unit target
        // reports that to its own side. A target that no longer exists is only forgotten.
        target->SetWorkload(target->Workload() - 1);
    }
    _target.Reset();
}

bool Unit::IsTargetValid() const {
    const ITargetable* target = _target.Get();
    if (target == nullptr || !_actionBehaviour) {
        return false;
    }
    const IDamagable* damagable = target->DamagableSlot();
    return damagable != nullptr && damagable->HealthPercentage() > 0.0f;
}

void Unit::OnHealthDied() {
    // Removed first so that one life handles its death once, whether called by the event or
    // directly from Activate.
    _health->Died().RemoveListener(this, &Unit::OnHealthDied);
    SetCurrentState(UnitBehaviourState::Die);
}

void Unit::OnEnemyTowerDied() {
    _towerEnemy.Reset();
    Deactivate();
    if (UnitAnimator* animator = _animator.Get()) {
        animator->Win();
    }
}

void Unit::Unsubscribe() {
    // Both Deactivate and OnDestroy come here, so the removal may run twice; clearing
    // _towerEnemyHealth makes the second pass skip the tower.
    if (_health) {
        _health->Died().RemoveListener(this, &Unit::OnHealthDied);
    }
    if (IHealth* towerHealth = _towerEnemyHealth.Get()) {
        towerHealth->Died().RemoveListener(this, &Unit::OnEnemyTowerDied);
    }
    _towerEnemyHealth.Reset();
}

// The order counts: the target's Workload is given back while _target is still known, and OnDied
// is raised only after Deactivate, so its listeners see a unit that is no longer ready. The
// animator returns the unit to the pool after 2.0 s of delay and 0.5 s of shrinking, 2.5 s in all.
void Unit::StartDeath() {
    ReleaseTarget();
    _unitMover->StopMove();
    _unitMover->DisableCollision();
    Deactivate();
    OnDied.Invoke(*this);
    if (UnitAnimator* animator = _animator.Get()) {
        animator->Die([self = engine::Ref<Unit>(this)] {
            if (Unit* unit = self.Get()) {
                unit->ReturnToPool();
            }
        });
    }
    if (_design.DieClip.empty() || !_links.PlayBattleSound) {
        return;
    }
    const std::size_t pick = static_cast<std::size_t>(
        GetRuntime().GetRandom().Range(0, static_cast<int>(_design.DieClip.size())));
    // Captures copies of the function and the clip instead of the unit; the life's token cancels
    // the wait if the unit is disabled within the 100 ms.
    WaitThen(GetRuntime().Tasks(), kDeathSoundDelayMs, _lifeRoutines.Token(),
             [play = _links.PlayBattleSound, clip = _design.DieClip[pick]] { play(clip); })
        .Forget();
}

void Unit::ReturnToPool() {
    PoolManager::SetPool(*this);
}

}  // namespace Vesk
