#pragma once
// A pooled fighter of one side. Its tower takes it from the pool, calls Init with one level's
// stats and applies the fitting skills; from then on it steps its own state machine each frame
// (scaled time): search a target every CooldownFindTarget seconds, walk to it, hit it on each
// attack-animation event, and on death play its death and go back to the pool. Skills decorate
// its attack slot (IAction) and damage slot (IDamagable), rebuilt from the base behaviours at
// each new life. Towers and skills see it through ITargetable.

#include "engine/async/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/Buff/IBuffable.h"
#include "game/Configs/Units/UnitStats.h"
#include "game/Players/PlayerType.h"
#include "game/Skills/SkillType.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/IAction.h"
#include "game/Unit/IDamagable.h"
#include "game/Unit/IHealth.h"
#include "game/Unit/ITargetable.h"
#include "game/Unit/UnitBehaviourState.h"
#include "game/Unit/UnitDesign.h"
#include "game/Unit/UnitLinks.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class CloneMap;
}

namespace Vesk::Vesk_Brimholds::Skills {
class ISkill;
}

namespace Vesk {

class ITargetSide;
class SideUnits;
class TargetDetector;
class UnitAnimator;
class UnitHealth;
class UnitMover;
class UnitProperties;

class Unit : public engine::Component, public ITargetable {
public:
    // Seconds between two target searches.
    static constexpr float CooldownFindTarget = 0.2f;

    ~Unit() override;

    // Template set-up (before the template is cloned).
    void SetDesign(UnitDesign design) { _design = std::move(design); }
    void SetLinks(UnitLinks links) { _links = std::move(links); }

    // Starts a new life; called by the owning tower right after taking the unit from the pool.
    // The towers are handed through their ITargetable face.
    void Init(Vesk::PlayerType playerType, engine::Ref<ITargetable> towerEnemy,
              engine::Ref<ITargetable> playerTower, const Brimholds::Data::UnitStats& stats);
    // Hooks one skill onto the unit by its trigger: OnAttack wraps the attack slot, OnDamageTake
    // the damage slot, PassiveBuff adds its buff; other triggers change nothing.
    void ApplySkill(Vesk_Brimholds::Skills::ISkill& skill);
    // End of the spawn animation: the unit becomes targetable and reacts to its death (at once
    // when it was brought to 0 health while spawning).
    void Activate();
    // Takes the unit out of play: not targetable, effects off, buffs reset, no death handling.
    void Deactivate();

    // Queries.
    [[nodiscard]] const UnitDesign& Design() const { return _design; }
    [[nodiscard]] const UnitLinks& Links() const { return _links; }
    // The kill reward of the current life.
    [[nodiscard]] std::int32_t RewardExp() const;
    [[nodiscard]] engine::Ref<engine::Transform> SpawnHealthBar() const;
    [[nodiscard]] engine::Vec2 SizeHealthBar() const { return _design.SizeHealthBar; }
    [[nodiscard]] Vesk::PlayerType PlayerType() const { return _playerType; }
    [[nodiscard]] const std::vector<Vesk_Brimholds::Skills::SkillType>& SkillsType() const {
        return _design.SkillsType;
    }
    [[nodiscard]] bool IsReady() const { return _isReady; }
    // Whether the unit tells this list of its Workload and readiness (it is its own side's).
    [[nodiscard]] bool ReportsTo(const SideUnits& units) const;
    [[nodiscard]] UnitBehaviourState CurrentState() const { return _currentState; }
    // The bundle handed to skills; valid once the unit object has been created in a scene.
    [[nodiscard]] const ComponentContainer& Container() const { return _container; }
    [[nodiscard]] engine::Ref<UnitProperties> Properties() const;
    [[nodiscard]] engine::Ref<UnitAnimator> Animator() const { return _animator; }
    [[nodiscard]] engine::Ref<TargetDetector> Detector() const;
    [[nodiscard]] engine::Ref<UnitMover> Mover() const;
    [[nodiscard]] const engine::Ref<ITargetable>& Target() const { return _target; }
    [[nodiscard]] const std::shared_ptr<UnitSystem::IAction>& ActionBehaviour() const {
        return _actionBehaviour;
    }

    // ITargetable.
    [[nodiscard]] std::shared_ptr<IDamagable> Damagable() const override {
        return _damagableBehaviour;
    }
    [[nodiscard]] IDamagable* DamagableSlot() const override { return _damagableBehaviour.get(); }
    [[nodiscard]] engine::Ref<IHealth> Health() const override;
    [[nodiscard]] engine::Ref<IBuffable> BuffReceiver() const override;
    [[nodiscard]] std::int32_t Workload() const override { return _workload; }
    // Reported to the unit's own side, like each change of readiness.
    void SetWorkload(std::int32_t workload) override;

    // Commands.
    // Writes the state and runs the new state's entry action; writing the current state does
    // nothing, and a dead unit stays dead until its next Init (the move is logged).
    void SetCurrentState(UnitBehaviourState state);
    // A stun freezes a living unit (Waiting).
    void Stun();
    // The end of a stun moves the unit to Idle only from Waiting.
    void ReleaseStun();

    // Raised once per death, before the death animation.
    engine::Event<Unit&> OnDied;

protected:
    Unit();
    // A clone carries the design and links; its run-time parts are made at its creation.
    Unit(const Unit& other);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

    // The bundle of parts; kinds add their own entries.
    [[nodiscard]] virtual ComponentContainer BuildContainer();
    // Fresh base behaviours in both slots (SetBehaviours).
    virtual void InitBehaviour() = 0;
    void SetBehaviours(std::shared_ptr<IDamagable> damagable,
                       std::shared_ptr<UnitSystem::IAction> action);
    // The base damage slot (a UnitDamageHandler) and the base attack from the links.
    [[nodiscard]] std::shared_ptr<IDamagable> MakeBaseDamagable() const;
    [[nodiscard]] std::shared_ptr<UnitSystem::IAction> MakeBaseAttack();

private:
    void EnterState(UnitBehaviourState state);
    void FindTarget();
    void MoveUpdate();
    void AttackUpdate();
    void OnHit();
    void ReleaseTarget();
    [[nodiscard]] bool IsTargetValid() const;
    void OnHealthDied();
    void OnEnemyTowerDied();
    void Unsubscribe();
    // The death entry: the routine's synchronous steps, then the death sound 100 ms later.
    void StartDeath();
    void ReturnToPool();
    // Tells the own side's list of the Workload and readiness now.
    void ReportToSide() const;

    UnitDesign _design;
    UnitLinks _links;

    // Made once per object, at its creation.
    std::unique_ptr<UnitProperties> _properties;
    std::shared_ptr<TargetDetector> _detector;
    std::unique_ptr<UnitMover> _unitMover;
    std::unique_ptr<UnitHealth> _health;
    std::unique_ptr<IBuffable> _buffReceiver;
    ComponentContainer _container;
    engine::Ref<UnitAnimator> _animator;

    // One life.
    std::shared_ptr<UnitSystem::IAction> _actionBehaviour;
    std::shared_ptr<IDamagable> _damagableBehaviour;
    engine::Ref<ITargetable> _towerEnemy;
    engine::Ref<IHealth> _towerEnemyHealth;
    // The own tower's unit list, when it keeps one.
    engine::Ref<ITargetSide> _ownSide;
    Vesk::PlayerType _playerType = Vesk::PlayerType::None;
    UnitBehaviourState _currentState = UnitBehaviourState::Waiting;
    engine::Ref<ITargetable> _target;
    float _currentCooldown = 0.0f;
    std::int32_t _workload = 0;
    bool _isReady = false;
    // Cancels the routines of the current life when the unit leaves play.
    engine::CancellationTokenSource _lifeRoutines;
};

}  // namespace Vesk
