#pragma once
// What the skill effects on a unit's attack slot share. Each holds the slot's previous occupant,
// forwards the target search to it and remembers the target it chose (with that target's body
// radius, by checked Ref), forwards the reach test, and on a hit in reach follows its own rule;
// the normal attack is the previous occupant's hit, so an effect that skips it skips every
// effect inside it too. Values read at build are kept; "current" ones are read from the unit's
// properties at each use.

#include "engine/core/Ref.h"
#include "game/Unit/Behavior/SkillEffectArgs.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/IAction.h"
#include "game/Unit/IDamagable.h"
#include "game/Unit/ITargetable.h"

#include <memory>

namespace Vesk {

class ActionWrapper : public UnitSystem::IAction,
                      public std::enable_shared_from_this<ActionWrapper> {
public:
    engine::Ref<ITargetable> GetTarget() override;
    bool CheckDistance() override;
    // Nothing when CheckDistance is false; otherwise Act.
    void Execute() final;

protected:
    ActionWrapper(ComponentContainer container, SkillEffectLinks links,
                  std::shared_ptr<UnitSystem::IAction> previous);

    // One hit in reach.
    virtual void Act() = 0;
    void NormalAttack() const;

    [[nodiscard]] const ComponentContainer& Container() const { return _container; }
    [[nodiscard]] const SkillEffectLinks& Links() const { return _links; }
    // The target remembered at the last search.
    [[nodiscard]] ITargetable* Target() const { return _target.Get(); }
    [[nodiscard]] const engine::Ref<ITargetable>& TargetRef() const { return _target; }
    // Its damage slot; null without a target.
    [[nodiscard]] std::shared_ptr<IDamagable> TargetSlot() const;
    [[nodiscard]] float TargetOffsetDistance() const { return _targetOffsetDistance; }
    // The unit's hit value now; 0 once its properties are gone.
    [[nodiscard]] float CurrentActionValue() const;
    // A callback that runs fn on this effect while it still exists (bullets outlive a life).
    template <class Self, class Fn>
    [[nodiscard]] static auto WhileAlive(Self& self, Fn fn) {
        return [weak = std::weak_ptr<Self>(std::static_pointer_cast<Self>(self.shared_from_this())),
                fn = std::move(fn)] {
            if (const std::shared_ptr<Self> alive = weak.lock()) {
                fn(*alive);
            }
        };
    }

private:
    ComponentContainer _container;
    SkillEffectLinks _links;
    std::shared_ptr<UnitSystem::IAction> _previous;
    engine::Ref<ITargetable> _target;
    float _targetOffsetDistance = 0.0f;
};

}  // namespace Vesk
