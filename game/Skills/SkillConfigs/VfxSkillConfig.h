/*
 * Generates one config class per skill kind that needs an effect id on top of the shared data. The
 * base takes the kind and handles the shared fields, the class adds the effect, and the skill
 * builder receives the exact instantiation. The aliases sit in three namespaces but all name the
 * same template.
 */
#pragma once
// The config of a skill kind whose only extra field is its effect template (`Vfx`), one class per
// kind.

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillConfigBase.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

template <SkillType Kind>
class VfxSkillConfig final : public SkillConfigBase {
public:
    // The effect id stays empty until an asset supplies one.
    VfxSkillConfig() : SkillConfigBase(Kind) {}
    // The base checks the kind before the effect is read, so an asset of the wrong kind fails on
    // its kind.
    explicit VfxSkillConfig(const engine::JsonReader& reader)
        : SkillConfigBase(reader, Kind), _vfx(Brimholds::Data::RequiredId(reader, "Vfx")) {}

    [[nodiscard]] std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const override {
        // The bare name stands for this instantiation, so ReviveSkillConfig and
        // RegenerationSkillConfig each request a builder of their own.
        return MakeSkill<VfxSkillConfig>(container);
    }

    // Returns a reference into the config, which must outlive any use of it.
    [[nodiscard]] const std::string& Vfx() const { return _vfx; }

private:
    std::string _vfx;
};

using DoubleStrikeSkillConfig = VfxSkillConfig<SkillType::DoubleStrike>;
using DefendersShieldSkillConfig = VfxSkillConfig<SkillType::DefendersShield>;
using MassSpecializationSkillConfig = VfxSkillConfig<SkillType::MassSpecialization>;
using ReviveSkillConfig = VfxSkillConfig<SkillType::Revive>;

}  // namespace Vesk::Vesk_Brimholds::Skills

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Skills::SkillConfigs {

using HeroResolveSkillConfig = ::Vesk::Vesk_Brimholds::Skills::VfxSkillConfig<
    ::Vesk::Vesk_Brimholds::Skills::SkillType::HeroResolve>;
using RegenerationSkillConfig = ::Vesk::Vesk_Brimholds::Skills::VfxSkillConfig<
    ::Vesk::Vesk_Brimholds::Skills::SkillType::Regeneration>;
using RighteousFurySkillConfig = ::Vesk::Vesk_Brimholds::Skills::VfxSkillConfig<
    ::Vesk::Vesk_Brimholds::Skills::SkillType::RighteousFury>;

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Skills::SkillConfigs

namespace Vesk {

using RestoreBaseSkillConfig =
    Vesk_Brimholds::Skills::VfxSkillConfig<Vesk_Brimholds::Skills::SkillType::RestoreBase>;
using AutoRepairBaseSkillConfig =
    Vesk_Brimholds::Skills::VfxSkillConfig<Vesk_Brimholds::Skills::SkillType::AutoRepairBase>;

}  // namespace Vesk
