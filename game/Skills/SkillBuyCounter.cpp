/*
 * Keeps the count in a mutable cache that GetCount fills on demand and Increase overwrites.
 */
#include "game/Skills/SkillBuyCounter.h"

#include "game/Saves/Data/RecordReader.h"
#include "game/Utility/ArgumentNullError.h"

namespace Vesk::Vesk_Brimholds::Skills {

SkillBuyCounter::SkillBuyCounter(std::shared_ptr<ISkillBuyCountSaver> spellBuyCountSaver)
    : _spellBuyCountSaver(std::move(spellBuyCountSaver)) {
    if (!_spellBuyCountSaver) {
        throw Utility::ArgumentNullError("spellBuyCountSaver");
    }
}

std::int32_t SkillBuyCounter::GetCount() const {
    if (_countBuy == 0) {
        _countBuy = _spellBuyCountSaver->LoadSkillBuyCount();
    }
    return _countBuy;
}

void SkillBuyCounter::Increase() {
    // Asks the saver, since the cache may still be 0 when GetCount was not called before.
    const std::int32_t count = _spellBuyCountSaver->LoadSkillBuyCount();
    // Compared before adding: a stored 4 below the limit becomes 5.
    _countBuy = count < Brimholds::Saves::Data::kMaxStoredCount ? count + 1 : count;
    _spellBuyCountSaver->SaveSkillBuyCount(_countBuy);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
