#pragma once
// The first-aid kind: an effect template and an extra damage percentage (not read in battle).

#include "game/Skills/SkillConfigBase.h"

#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class FirstAidStrikeSkillConfig final : public SkillConfigBase {
public:
    // The values a new asset starts with.
    FirstAidStrikeSkillConfig();
    explicit FirstAidStrikeSkillConfig(const engine::JsonReader& reader);

    [[nodiscard]] std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const override;

    [[nodiscard]] const std::string& Vfx() const { return _vfx; }
    [[nodiscard]] float PercentExtraDamage() const { return _percentExtraDamage; }

private:
    std::string _vfx;
    float _percentExtraDamage = 0.0f;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
