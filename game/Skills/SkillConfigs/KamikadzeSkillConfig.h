#pragma once
// The self-destruct kind: the explosion effect, its chance in percent and its radius.

#include "game/Skills/SkillConfigBase.h"

#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class KamikadzeSkillConfig final : public SkillConfigBase {
public:
    // The values a new asset starts with.
    KamikadzeSkillConfig();
    explicit KamikadzeSkillConfig(const engine::JsonReader& reader);

    [[nodiscard]] std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const override;

    [[nodiscard]] const std::string& Vfx() const { return _vfx; }
    [[nodiscard]] float PercentChance() const { return _percentChance; }
    [[nodiscard]] float ExplodeRadius() const { return _explodeRadius; }

private:
    std::string _vfx;
    float _percentChance = 0.0f;
    float _explodeRadius = 0.0f;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
