#pragma once
// A unit's buffs: at most one per type, ticked each frame with the unit's scaled delta. Adding a
// poison, stun or block attaches its effect to the unit (a stun also freezes the unit); removing
// one switches the effect off again (and a stun lets the unit go back to Idle).

#include "engine/core/Ref.h"
#include "game/Buff/IBuffable.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Vesk {

class ParticleController;
class Unit;
class UnitVfxsContainer;

class UnitBuffReceiver final : public IBuffable {
public:
    // Without an effect holder the buffs still act, but show nothing.
    UnitBuffReceiver(engine::Ref<Unit> unit, engine::Ref<UnitVfxsContainer> vfxContainer);

    [[nodiscard]] bool IsActiveBuff(EBuff eBuff) const override;

    // A buff of a type already in force takes the old one's place; the old one leaves without
    // its removal effect, but its attached effect is switched off when the new one shows another.
    void Add(std::unique_ptr<IBuff> newBuff) override;
    void Reset() override;
    void Update(float deltaTime) override;

private:
    void EntryEffect(const IBuff& buff);
    void RemoveAt(std::size_t index);
    void SwitchOffVfx(const IBuff& buff);

    // Shared so that a buff keeps existing while its own tick resets the list (a lethal poison).
    std::vector<std::shared_ptr<IBuff>> _activeBuffs;
    engine::Ref<UnitVfxsContainer> _vfxContainer;
    engine::Ref<Unit> _unit;
};

}  // namespace Vesk
