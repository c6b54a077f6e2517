#pragma once
// The config of a skill outside the collection: no fields beyond the shared ones, whatever kind
// its asset names.

#include "game/Skills/SkillConfigBase.h"

#include <memory>

namespace Vesk {

class CooldownSkillConfig final : public Vesk_Brimholds::Skills::SkillConfigBase {
public:
    // Reads the shared fields for the kind the asset names.
    explicit CooldownSkillConfig(const engine::JsonReader& reader);

    [[nodiscard]] std::shared_ptr<Vesk_Brimholds::Skills::ISkill> GetImplementation(
        const Vesk_Brimholds::Skills::SkillContainer& container) const override;
};

}  // namespace Vesk
