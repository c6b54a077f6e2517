#pragma once
// A unit that strikes in close combat: its base attack comes from the links' CreateAttack (a
// MeleeClassic), which reads the hit-effect template and the hit contact spot from here.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Unit/Unit.h"

#include <utility>

namespace Vesk::UnitSystem {

class MeleeUnit : public Unit {
public:
    MeleeUnit() = default;
    MeleeUnit(const MeleeUnit&) = default;

    // Template set-up: the pooled hit-effect template (may be empty).
    void SetHitVfx(engine::Ref<engine::GameObject> hitVfx) { _hitVfx = std::move(hitVfx); }
    [[nodiscard]] const engine::Ref<engine::GameObject>& HitVfx() const { return _hitVfx; }

protected:
    void InitBehaviour() override;

private:
    engine::Ref<engine::GameObject> _hitVfx;
};

}  // namespace Vesk::UnitSystem
