#include "game/Skills/SkillBuyCounter.h"

#include "game/Utility/ArgumentNullError.h"

#include <limits>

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
    if (_countBuy < std::numeric_limits<std::int32_t>::max()) {
        ++_countBuy;
    }
    _spellBuyCountSaver->SaveSkillBuyCount(_countBuy);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
