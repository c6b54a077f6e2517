#pragma once
// A skill kind's config as the skill factories see it: it builds the kind's skill from the
// per-skill container.

#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class ISkill;
struct SkillContainer;

class ISkillConfig {
public:
    virtual ~ISkillConfig() = default;

    // The kind's skill class made from container, whose Config must be this config.
    [[nodiscard]] virtual std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
