#pragma once
// The shield-wall kind: the shield effect and the colour of the bar it shows (not read).

#include "engine/math/Colour.h"
#include "game/Skills/SkillConfigBase.h"

#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class ShieldWallSkillConfig final : public SkillConfigBase {
public:
    // The values a new asset starts with.
    ShieldWallSkillConfig();
    explicit ShieldWallSkillConfig(const engine::JsonReader& reader);

    [[nodiscard]] std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const override;

    [[nodiscard]] const std::string& Vfx() const { return _vfx; }
    [[nodiscard]] engine::Colour ColorHealthBar() const { return _colorHealthBar; }

private:
    std::string _vfx;
    engine::Colour _colorHealthBar;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
