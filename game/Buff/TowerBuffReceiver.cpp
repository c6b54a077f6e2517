/*
 * Holds a tower's regeneration buffs. Add filters by class and replaces a buff of equal type, and
 * Update ticks each buff before testing whether it stays.
 */
#include "game/Buff/TowerBuffReceiver.h"

#include "game/Buff/RecoveryTowerBuff.h"

#include <algorithm>
#include <cstddef>

namespace Vesk {

bool TowerBuffReceiver::IsActiveBuff(EBuff eBuff) const {
    return std::any_of(
        _activeBuffs.begin(), _activeBuffs.end(),
        [eBuff](const std::shared_ptr<IBuff>& buff) { return buff->Type() == eBuff; });
}

void TowerBuffReceiver::Add(std::unique_ptr<IBuff> newBuff) {
    // The cast also gives null for a null pointer, so an empty buff is dropped here and the
    // dereference below is sound.
    if (dynamic_cast<const RecoveryTowerBuff*>(newBuff.get()) == nullptr) {
        return;
    }
    const auto same =
        std::find_if(_activeBuffs.begin(), _activeBuffs.end(),
                     [&newBuff](const std::shared_ptr<IBuff>& buff) { return *buff == *newBuff; });
    if (same == _activeBuffs.end()) {
        _activeBuffs.push_back(std::move(newBuff));
    } else {
        *same = std::move(newBuff);
    }
}

void TowerBuffReceiver::Reset() {
    _activeBuffs.clear();
}

void TowerBuffReceiver::Update(float deltaTime) {
    for (std::size_t index = 0; index < _activeBuffs.size();) {
        // This shared copy keeps the buff alive through its own tick, even if the tick leads to
        // the list being cleared or the slot replaced.
        const std::shared_ptr<IBuff> ticking = _activeBuffs[index];
        ticking->Update(deltaTime);
        // The tick may have shortened the list, so the index is checked again before use.
        if (index >= _activeBuffs.size()) {
            break;
        }
        if (_activeBuffs[index]->Condition()) {
            ++index;
        } else {
            // The next buff slides into this index, so the index does not advance.
            _activeBuffs.erase(_activeBuffs.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

}  // namespace Vesk
