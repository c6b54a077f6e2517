#pragma once
// What the skill effects on a unit's damage slot share. Each holds the slot's previous occupant
// and forwards its body radius and health share; it aims at the unit's own position; and it
// ignores every hit once the previous occupant shows the unit dead, otherwise following its own
// rule. Absorbing or ignoring a hit stops it before the effects inside.

#include "game/Unit/Behavior/SkillEffectArgs.h"
#include "game/Unit/ComponentContainer.h"
#include "game/Unit/IDamagable.h"

#include <memory>
#include <optional>
#include <string>

namespace Vesk {

class DamageWrapper : public IDamagable {
public:
    [[nodiscard]] float OffsetDistance() const override;
    [[nodiscard]] float HealthPercentage() const override;
    // The unit's position, whatever from is.
    [[nodiscard]] engine::Vec3 GetPosition(engine::Vec3 from) const override;
    void TakeDamage(float damage, const std::optional<std::string>& icon,
                    const std::optional<engine::ColourGradient>& color) final;

protected:
    DamageWrapper(ComponentContainer container, SkillEffectLinks links,
                  std::shared_ptr<IDamagable> previous);

    // A hit on a living unit.
    virtual void OnHit(float damage, const std::optional<std::string>& icon,
                       const std::optional<engine::ColourGradient>& color) = 0;
    void Forward(float damage, const std::optional<std::string>& icon,
                 const std::optional<engine::ColourGradient>& color) const;

    [[nodiscard]] const ComponentContainer& Container() const { return _container; }
    [[nodiscard]] const SkillEffectLinks& Links() const { return _links; }

private:
    ComponentContainer _container;
    SkillEffectLinks _links;
    std::shared_ptr<IDamagable> _previous;
};

}  // namespace Vesk
