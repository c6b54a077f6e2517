#pragma once
// The number of skills bought so far. The count is cached; while the cache is 0 every read asks
// the saver again, and each increase is saved at once.

#include "game/Skills/ISkillBuyCountSaver.h"

#include <cstdint>
#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillBuyCounter {
public:
    // Throws ArgumentNullError naming "spellBuyCountSaver" when it is missing.
    explicit SkillBuyCounter(std::shared_ptr<ISkillBuyCountSaver> spellBuyCountSaver);

    [[nodiscard]] std::int32_t GetCount() const;

    // The stored count plus one, kept at the top of the count range, then saved and cached; what
    // the cache held before does not matter.
    void Increase();

private:
    std::shared_ptr<ISkillBuyCountSaver> _spellBuyCountSaver;
    mutable std::int32_t _countBuy = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
