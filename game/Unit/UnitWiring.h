#pragma once
// Fills the links of a unit built from the unit assets: its target finder and towers, the buff
// receiver on the effect holder of its "Vfxs" anchor, the base attack of its kind, the bundle's
// effect holder and bullet template, and the services it reports to when they exist.

#include "engine/core/Ref.h"
#include "game/Unit/UnitLinks.h"

namespace Vesk {

class FlyingText;
class SoundManager;
class Unit;
class UnitVfxsContainer;

class UnitWiring {
public:
    UnitWiring() = delete;

    // Every entry of UnitLinks. Without a sound manager the unit plays no battle sound; without
    // a damage relay it shows no damage numbers. Both are checked on use.
    [[nodiscard]] static UnitLinks Links(engine::Ref<SoundManager> sounds,
                                         engine::Ref<FlyingText> flyingText);

    // The effect holder on the unit's "Vfxs" anchor, added there on first use; null when the
    // unit has no anchor.
    static UnitVfxsContainer* EffectHolder(Unit& unit);
};

}  // namespace Vesk
