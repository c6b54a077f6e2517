#pragma once
// The second-wind kind: its effect and the health a saved unit is left with.

#include "game/Skills/SkillConfigBase.h"

#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class SecondWindSkillConfig final : public SkillConfigBase {
public:
    // The values a new asset starts with.
    SecondWindSkillConfig();
    explicit SecondWindSkillConfig(const engine::JsonReader& reader);

    [[nodiscard]] std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const override;

    [[nodiscard]] const std::string& Vfx() const { return _vfx; }
    [[nodiscard]] float Remainder() const { return _remainder; }

private:
    std::string _vfx;
    float _remainder = 1.0f;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
