#pragma once
// The stun-chance kind: the stun's length in seconds, its effect and the hit's sound.

#include "game/Skills/SkillConfigBase.h"

#include <cstdint>
#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class StunChanceSkillConfig final : public SkillConfigBase {
public:
    // The values a new asset starts with.
    StunChanceSkillConfig();
    explicit StunChanceSkillConfig(const engine::JsonReader& reader);

    [[nodiscard]] std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const override;

    [[nodiscard]] std::int32_t Duration() const { return _duration; }
    [[nodiscard]] const std::string& Vfx() const { return _vfx; }
    [[nodiscard]] const std::string& HitClip() const { return _hitClip; }

private:
    std::int32_t _duration = 2;
    std::string _vfx;
    std::string _hitClip;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
