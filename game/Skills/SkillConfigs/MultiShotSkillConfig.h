#pragma once
// The multi-shot kind: the sound played with each volley.

#include "game/Skills/SkillConfigBase.h"

#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class MultiShotSkillConfig final : public SkillConfigBase {
public:
    // The values a new asset starts with.
    MultiShotSkillConfig();
    explicit MultiShotSkillConfig(const engine::JsonReader& reader);

    [[nodiscard]] std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const override;

    [[nodiscard]] const std::string& HitClip() const { return _hitClip; }

private:
    std::string _hitClip;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
