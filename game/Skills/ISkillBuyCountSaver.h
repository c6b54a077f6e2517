#pragma once
// Where the number of skills bought so far is kept.

#include <cstdint>

namespace Vesk::Vesk_Brimholds::Skills {

class ISkillBuyCountSaver {
public:
    virtual ~ISkillBuyCountSaver() = default;

    [[nodiscard]] virtual std::int32_t LoadSkillBuyCount() const = 0;

    virtual void SaveSkillBuyCount(std::int32_t countBuy) = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
