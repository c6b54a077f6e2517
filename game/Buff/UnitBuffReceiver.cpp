/*
 * Holds a unit's buffs and keeps its stun state and attached effects in step with them. Add
 * applies the entry effect first and then stores the buff or replaces the one of equal type.
 * Update ticks each buff and sends those whose condition fails through RemoveAt, which Reset uses
 * as well, so both ways out release a stun and switch off the effect.
 */
#include "game/Buff/UnitBuffReceiver.h"

#include "engine/core/GameObject.h"
#include "game/Buff/PoisonBuff.h"
#include "game/Buff/StunBuff.h"
#include "game/Buff/UnitEffectBuff.h"
#include "game/Unit/Unit.h"
#include "game/Vfx/ParticleController.h"
#include "game/Vfx/UnitVfxsContainer.h"

#include <algorithm>
#include <utility>

namespace Vesk {

namespace {

// The effect a buff kind attaches to its unit, or null for kinds that attach none.
const ParticleController* AttachedVfx(const IBuff& buff) {
    const auto* attached = dynamic_cast<const UnitEffectBuff*>(&buff);
    return attached != nullptr ? attached->Vfx().Get() : nullptr;
}

}  // namespace

UnitBuffReceiver::UnitBuffReceiver(engine::Ref<Unit> unit,
                                   engine::Ref<UnitVfxsContainer> vfxContainer)
    : _vfxContainer(std::move(vfxContainer)), _unit(std::move(unit)) {}

bool UnitBuffReceiver::IsActiveBuff(EBuff eBuff) const {
    return std::any_of(
        _activeBuffs.begin(), _activeBuffs.end(),
        [eBuff](const std::shared_ptr<IBuff>& buff) { return buff->Type() == eBuff; });
}

void UnitBuffReceiver::Add(std::unique_ptr<IBuff> newBuff) {
    if (!newBuff) {
        return;
    }
    // Runs for a replacement too, so a second stun calls Stun again, while the replaced one is
    // never released.
    EntryEffect(*newBuff);
    const auto same =
        std::find_if(_activeBuffs.begin(), _activeBuffs.end(),
                     [&newBuff](const std::shared_ptr<IBuff>& buff) { return *buff == *newBuff; });
    if (same == _activeBuffs.end()) {
        _activeBuffs.push_back(std::move(newBuff));
        return;
    }
    // Both effects are read before the exchange, which leaves newBuff empty.
    const ParticleController* oldVfx = AttachedVfx(**same);
    const ParticleController* newVfx = AttachedVfx(*newBuff);
    std::shared_ptr<IBuff> replaced = std::exchange(*same, std::move(newBuff));
    // The new effect has already been spawned, so the old one is switched off only if its name
    // differs or the new buff has none; with equal names that would switch off the effect just
    // shown.
    if (oldVfx != nullptr &&
        (newVfx == nullptr || oldVfx->GetGameObject().Name() != newVfx->GetGameObject().Name())) {
        SwitchOffVfx(*replaced);
    }
}

void UnitBuffReceiver::Reset() {
    while (!_activeBuffs.empty()) {
        RemoveAt(0);
    }
}

void UnitBuffReceiver::Update(float deltaTime) {
    for (std::size_t index = 0; index < _activeBuffs.size();) {
        // Shared ownership keeps the buff alive while it ticks, since its damage or healing may
        // lead back into Add or Reset.
        const std::shared_ptr<IBuff> ticking = _activeBuffs[index];
        ticking->Update(deltaTime);
        // A Reset during the tick empties the list, and the index would then point past its end.
        if (index >= _activeBuffs.size()) {
            break;
        }
        // Looks the slot up again instead of using the ticked buff, because the tick may have put
        // another buff there.
        if (_activeBuffs[index]->Condition()) {
            ++index;
        } else {
            RemoveAt(index);
        }
    }
}

void UnitBuffReceiver::EntryEffect(const IBuff& buff) {
    UnitVfxsContainer* container = _vfxContainer.Get();
    const ParticleController* vfx = AttachedVfx(buff);
    if (dynamic_cast<const StunBuff*>(&buff) != nullptr) {
        // The unit is stunned even when there is no container or effect to show.
        if (Unit* unit = _unit.Get()) {
            unit->Stun();
        }
        if (container != nullptr && vfx != nullptr) {
            container->SpawnVfx(*vfx, engine::Vec3{0.0f, 4.0f, 0.0f});
        }
        return;
    }
    if (container == nullptr || vfx == nullptr) {
        return;
    }
    if (dynamic_cast<const PoisonBuff*>(&buff) != nullptr) {
        container->SpawnVfx(*vfx, engine::Vec3{0.0f, 2.0f, 0.0f});
    } else {
        // Other kinds sit at the unit's origin, while poison is raised by 2 and stun by 4.
        container->SpawnVfx(*vfx, engine::Vec3{0.0f, 0.0f, 0.0f});
    }
}

void UnitBuffReceiver::RemoveAt(std::size_t index) {
    // Kept past the erase, as its class and effect are still needed. The buff leaves the list
    // before ReleaseStun, so code run from there no longer finds it active.
    const std::shared_ptr<IBuff> removed = _activeBuffs[index];
    _activeBuffs.erase(_activeBuffs.begin() + static_cast<std::ptrdiff_t>(index));
    if (dynamic_cast<const StunBuff*>(removed.get()) != nullptr) {
        if (Unit* unit = _unit.Get()) {
            unit->ReleaseStun();
        }
    }
    SwitchOffVfx(*removed);
}

void UnitBuffReceiver::SwitchOffVfx(const IBuff& buff) {
    UnitVfxsContainer* container = _vfxContainer.Get();
    const ParticleController* vfx = AttachedVfx(buff);
    if (container != nullptr && vfx != nullptr) {
        container->DeactivateVfx(*vfx);
    }
}

}  // namespace Vesk
