#pragma once
// What the skills repository needs to refund skills that no longer exist: whether the skill
// collection still has a skill, what a skill at a level cost at the current buy count, and the
// payment of rubies into the wallet. The player profile supplies it.

#include <cstdint>
#include <string_view>

namespace Vesk::Brimholds::Saves::Repositories {

class ISkillRefunder {
public:
    virtual ~ISkillRefunder() = default;

    // True when a skill config has this unique id (exact, case-sensitive).
    [[nodiscard]] virtual bool HasSkill(std::string_view id) const = 0;
    // The rubies a removed skill at this level gives back, priced now.
    [[nodiscard]] virtual std::int32_t GetRefund(std::int32_t level) const = 0;

    // Adds the rubies to the wallet.
    virtual void PayRefund(std::int32_t rubies) = 0;
};

}  // namespace Vesk::Brimholds::Saves::Repositories
