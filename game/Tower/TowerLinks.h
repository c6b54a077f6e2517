#pragma once
// How a tower is handed the buff parts built elsewhere: its buff receiver, which accepts only
// the tower's regeneration, and the regeneration buff itself. Empty functions are skipped: a
// tower without a receiver carries no buffs.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Buff/IBuff.h"
#include "game/Buff/IBuffable.h"
#include "game/Unit/IHealth.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Vesk {

class BaseTower;

struct TowerLinks {
    // Made once per tower, at its first Init.
    std::function<std::unique_ptr<IBuffable>(BaseTower& tower)> CreateBuffReceiver;
    // A regeneration buff of kind Recovery: value health every second for seconds seconds, up to
    // the health's InitialHealth at the time it is made.
    std::function<std::unique_ptr<IBuff>(const engine::Ref<IHealth>& health, std::int32_t seconds,
                                         float value,
                                         const engine::Ref<engine::Transform>& transform)>
        CreateRegeneration;
};

}  // namespace Vesk
