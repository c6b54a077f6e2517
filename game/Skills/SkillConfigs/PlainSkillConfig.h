/*
 * Generates a separate config class for each skill kind from a single template, with the kind
 * fixed at compile time. The kind goes to the base constructor, which fills or checks the shared
 * data, and the class then names itself to the skill builder. The aliases at the end give each
 * instantiation the name the rest of the program can use, some of them in the outer namespace.
 */
#pragma once
// The config of a skill kind with no fields beyond the shared ones, one class per kind.

#include "game/Skills/SkillConfigBase.h"
#include "game/Skills/SkillImplementation/MakeSkill.h"

namespace Vesk::Vesk_Brimholds::Skills {

// Two kinds give two unrelated types even though their code is identical, so a template
// specialised on the config type can tell them apart. An alias adds no type of its own: two
// aliases for the same kind would be the same class.
template <SkillType Kind>
class PlainSkillConfig final : public SkillConfigBase {
public:
    // Leaves everything but the kind empty, as there are no further fields to give a default.
    PlainSkillConfig() : SkillConfigBase(Kind) {}
    // An asset whose "SkillType" differs from Kind fails in the base, so a config cannot end up
    // holding another kind's data.
    explicit PlainSkillConfig(const engine::JsonReader& reader) : SkillConfigBase(reader, Kind) {}

    [[nodiscard]] std::shared_ptr<ISkill> GetImplementation(
        const SkillContainer& container) const override {
        // Inside the template the bare class name means the current instantiation:
        // FireArrowsSkillConfig asks for MakeSkill<PlainSkillConfig<SkillType::FireArrows>>.
        return MakeSkill<PlainSkillConfig>(container);
    }
};

using MidasTouchSkillConfig = PlainSkillConfig<SkillType::MidasTouch>;
using FortressResilienceSkillConfig = PlainSkillConfig<SkillType::FortressResilience>;
using WaveBreakerSkillConfig = PlainSkillConfig<SkillType::WaveBreaker>;
using AdrenalineRushSkillConfig = PlainSkillConfig<SkillType::AdrenalineRush>;
using CriticalFocusSkillConfig = PlainSkillConfig<SkillType::CriticalFocus>;
using TimeWarpSkillConfig = PlainSkillConfig<SkillType::TimeWarp>;
using AutoRepairSkillConfig = PlainSkillConfig<SkillType::AutoRepair>;
using GuardiansWrathSkillConfig = PlainSkillConfig<SkillType::GuardiansWrath>;
using ExperienceBookSkillConfig = PlainSkillConfig<SkillType::ExperienceBook>;
using MassStunSkillConfig = PlainSkillConfig<SkillType::MassStun>;
using FireArrowsSkillConfig = PlainSkillConfig<SkillType::FireArrows>;
using TauntingPresenceSkillConfig = PlainSkillConfig<SkillType::TauntingPresence>;
using HeavyHitSkillConfig = PlainSkillConfig<SkillType::HeavyHit>;
using BladeOfJusticeSkillConfig = PlainSkillConfig<SkillType::BladeOfJustice>;
using DivineDefenseSkillConfig = PlainSkillConfig<SkillType::DivineDefense>;
using ChargeSkillConfig = PlainSkillConfig<SkillType::Charge>;
using BlacksmithSkillConfig = PlainSkillConfig<SkillType::Blacksmith>;
using WarcrySkillConfig = PlainSkillConfig<SkillType::Warcry>;
using FocusSkillConfig = PlainSkillConfig<SkillType::Focus>;
using BattlefieldEnduranceSkillConfig = PlainSkillConfig<SkillType::BattlefieldEndurance>;
using IncendiaryShellsSkillConfig = PlainSkillConfig<SkillType::IncendiaryShells>;
using ShrapnelBurstSkillConfig = PlainSkillConfig<SkillType::ShrapnelBurst>;
using BigBoomSkillConfig = PlainSkillConfig<SkillType::BigBoom>;
using HeavyImpactSkillConfig = PlainSkillConfig<SkillType::HeavyImpact>;

}  // namespace Vesk::Vesk_Brimholds::Skills

namespace Vesk {

using DamageSkillConfig =
    Vesk_Brimholds::Skills::PlainSkillConfig<Vesk_Brimholds::Skills::SkillType::Damage>;
using SpeedMoveSkillConfig =
    Vesk_Brimholds::Skills::PlainSkillConfig<Vesk_Brimholds::Skills::SkillType::SpeedMove>;
using XpBoostSkillConfig =
    Vesk_Brimholds::Skills::PlainSkillConfig<Vesk_Brimholds::Skills::SkillType::XpBoost>;
using HandOfMidasSkillConfig =
    Vesk_Brimholds::Skills::PlainSkillConfig<Vesk_Brimholds::Skills::SkillType::HandOfMidas>;
using AdrenalineSkillConfig =
    Vesk_Brimholds::Skills::PlainSkillConfig<Vesk_Brimholds::Skills::SkillType::Adrenaline>;

}  // namespace Vesk
