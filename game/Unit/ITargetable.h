#pragma once
// What units, bullets, skills and buffs act on: a unit or a tower. Both are scene components, so
// hold one as engine::Ref<ITargetable> (engine::MakeRef<ITargetable>(unit)) and check it on use.

#include "engine/core/Ref.h"
#include "game/Buff/IBuffable.h"
#include "game/Unit/IDamagable.h"
#include "game/Unit/IHealth.h"

#include <cstdint>
#include <memory>

namespace Vesk {

class ITargetable {
public:
    virtual ~ITargetable() = default;

    // The damage slot with its wrappers. Shared, so a bullet or buff holding it stays sound
    // when the owner rebuilds its slots for a new life.
    [[nodiscard]] virtual std::shared_ptr<IDamagable> Damagable() const = 0;
    // The same slot, unshared: for use within one call that rebuilds no slots. Owners whose slot
    // is read every frame return their pointer without the shared copy.
    [[nodiscard]] virtual IDamagable* DamagableSlot() const { return Damagable().get(); }
    // Parts that live as long as the owner's object; the Refs read null once it is destroyed.
    [[nodiscard]] virtual engine::Ref<IHealth> Health() const = 0;
    [[nodiscard]] virtual engine::Ref<IBuffable> BuffReceiver() const = 0;
    // How many attackers currently aim at it (target scoring).
    [[nodiscard]] virtual std::int32_t Workload() const = 0;
    virtual void SetWorkload(std::int32_t workload) = 0;
};

}  // namespace Vesk
