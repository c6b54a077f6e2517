#pragma once
// The poison-mastery kind: the share of a hit's damage the poison deals each second, the poison's
// effect, damage-number icon and colours, and the shot's sound.

#include "game/Configs/ColourGradientData.h"
#include "game/Skills/SkillConfigBase.h"

#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class PoisonMasterySkillConfig final : public SkillConfigBase {
public:
    // The values a new asset starts with.
    PoisonMasterySkillConfig();
    explicit PoisonMasterySkillConfig(const engine::JsonReader& reader);

    [[nodiscard]] std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const override;

    [[nodiscard]] float PercentDamage() const { return _percentDamage; }
    [[nodiscard]] const std::string& Vfx() const { return _vfx; }
    [[nodiscard]] const std::string& Icon() const { return _icon; }
    [[nodiscard]] const Brimholds::Data::ColourGradientData& Color() const { return _color; }
    [[nodiscard]] const std::string& HitClip() const { return _hitClip; }

private:
    float _percentDamage = 0.2f;
    std::string _vfx;
    std::string _icon;
    Brimholds::Data::ColourGradientData _color;
    std::string _hitClip;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
