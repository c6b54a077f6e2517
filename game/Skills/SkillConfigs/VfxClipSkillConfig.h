#pragma once
// The config of a shooting skill kind with an effect template (`Vfx`) and a hit sound (`HitClip`),
// one class per kind.

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillConfigBase.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

template <SkillType Kind>
class VfxClipSkillConfig final : public SkillConfigBase {
public:
    VfxClipSkillConfig() : SkillConfigBase(Kind) {}
    explicit VfxClipSkillConfig(const engine::JsonReader& reader)
        : SkillConfigBase(reader, Kind),
          _vfx(Brimholds::Data::RequiredId(reader, "Vfx")),
          _hitClip(Brimholds::Data::RequiredId(reader, "HitClip")) {}

    [[nodiscard]] std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const override {
        return MakeSkill<VfxClipSkillConfig>(container);
    }

    [[nodiscard]] const std::string& Vfx() const { return _vfx; }
    [[nodiscard]] const std::string& HitClip() const { return _hitClip; }

private:
    std::string _vfx;
    std::string _hitClip;
};

using PiercingShotSkillConfig = VfxClipSkillConfig<SkillType::PiercingShot>;
using SniperFocusSkillConfig = VfxClipSkillConfig<SkillType::SniperFocus>;

}  // namespace Vesk::Vesk_Brimholds::Skills
