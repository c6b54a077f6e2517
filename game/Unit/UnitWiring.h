#pragma once
// Fills the links of a unit built from the unit assets: its target finder and towers, the buff
// receiver on the effect holder of its "Vfxs" anchor, the base attack of its kind, the bundle's
// effect holder and bullet template, its side's colours, a white hit flash, and the services it
// reports to when they exist.

#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "game/Players/SideColours.h"
#include "game/Unit/UnitLinks.h"

namespace Vesk {

class FlyingText;
class SoundManager;
class Unit;
class UnitVfxsContainer;

class UnitWiring {
public:
    UnitWiring() = delete;

    // The tint of a model for the moment of a hit: its figure shows pale, whichever its side.
    static constexpr engine::Colour kHitFlash = engine::Colour::White();

    // Every entry of UnitLinks. Without a sound manager the unit plays no battle sound; without
    // a damage relay it shows no damage numbers. Both are checked on use. The models wear the
    // sides' colours (white unless given).
    [[nodiscard]] static UnitLinks Links(engine::Ref<SoundManager> sounds,
                                         engine::Ref<FlyingText> flyingText,
                                         SideColours sides = {});

    // The effect holder on the unit's "Vfxs" anchor, added there on first use; null when the
    // unit has no anchor.
    static UnitVfxsContainer* EffectHolder(Unit& unit);
};

}  // namespace Vesk
