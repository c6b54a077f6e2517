#pragma once
// The skill class of a config class, built from a per-skill container; each config's
// GetImplementation calls it. Defined for every config class in SkillImplementation/Skills.cpp.

#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class ISkill;
struct SkillContainer;

// Throws Utility::InvalidCastError when the container's config is not a Config.
template <class Config>
[[nodiscard]] std::shared_ptr<ISkill> MakeSkill(const SkillContainer& container);

}  // namespace Vesk::Vesk_Brimholds::Skills
