#pragma once
// The mounted-charge kind: an effect template, a damage ratio and a number of charges (neither is
// read in battle).

#include "game/Skills/SkillConfigBase.h"

#include <cstdint>
#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class MountedChargeSkillConfig final : public SkillConfigBase {
public:
    // The values a new asset starts with.
    MountedChargeSkillConfig();
    explicit MountedChargeSkillConfig(const engine::JsonReader& reader);

    [[nodiscard]] std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const override;

    [[nodiscard]] const std::string& Vfx() const { return _vfx; }
    [[nodiscard]] float Ratio() const { return _ratio; }
    [[nodiscard]] std::int32_t Charges() const { return _charges; }

private:
    std::string _vfx;
    float _ratio = 2.0f;
    std::int32_t _charges = 1;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
