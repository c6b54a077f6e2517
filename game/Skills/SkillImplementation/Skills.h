#pragma once
// The skill class of every kind, by the kinds' own names: each is SkillOf its config class.

#include "game/Skills/SkillConfigs/CooldownSkillConfig.h"
#include "game/Skills/SkillConfigs/FirstAidStrikeSkillConfig.h"
#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"
#include "game/Skills/SkillConfigs/MountedChargeSkillConfig.h"
#include "game/Skills/SkillConfigs/MultiShotSkillConfig.h"
#include "game/Skills/SkillConfigs/PlainSkillConfig.h"
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"
#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/Skills/SkillConfigs/VfxClipSkillConfig.h"
#include "game/Skills/SkillConfigs/VfxSkillConfig.h"
#include "game/Skills/SkillImplementation/SkillOf.h"

namespace Vesk::Vesk_Brimholds::Skills {

using MidasTouchSkill = SkillOf<MidasTouchSkillConfig>;
using FortressResilienceSkill = SkillOf<FortressResilienceSkillConfig>;
using WaveBreakerSkill = SkillOf<WaveBreakerSkillConfig>;
using AdrenalineRushSkill = SkillOf<AdrenalineRushSkillConfig>;
using CriticalFocusSkill = SkillOf<CriticalFocusSkillConfig>;
using TimeWarpSkill = SkillOf<TimeWarpSkillConfig>;
using AutoRepairSkill = SkillOf<AutoRepairSkillConfig>;
using GuardiansWrathSkill = SkillOf<GuardiansWrathSkillConfig>;
using ExperienceBookSkill = SkillOf<ExperienceBookSkillConfig>;
using ShieldWallSkill = SkillOf<ShieldWallSkillConfig>;
using DoubleStrikeSkill = SkillOf<DoubleStrikeSkillConfig>;
using FirstAidSkill = SkillOf<FirstAidStrikeSkillConfig>;
using MassStunSkill = SkillOf<MassStunSkillConfig>;
using PiercingShotSkill = SkillOf<PiercingShotSkillConfig>;
using MultiShotSkill = SkillOf<MultiShotSkillConfig>;
using FireArrowsSkill = SkillOf<FireArrowsSkillConfig>;
using SniperFocusSkill = SkillOf<SniperFocusSkillConfig>;
using DefendersShieldSkill = SkillOf<DefendersShieldSkillConfig>;
using TauntingPresenceSkill = SkillOf<TauntingPresenceSkillConfig>;
using HeavyHitSkill = SkillOf<HeavyHitSkillConfig>;
using BladeOfJusticeSkill = SkillOf<BladeOfJusticeSkillConfig>;
using MountedChargeSkill = SkillOf<MountedChargeSkillConfig>;
using DivineDefenseSkill = SkillOf<DivineDefenseSkillConfig>;
using ChargeSkill = SkillOf<ChargeSkillConfig>;
using MassSpecializationSkill = SkillOf<MassSpecializationSkillConfig>;
using BlacksmithSkill = SkillOf<BlacksmithSkillConfig>;
using WarcrySkill = SkillOf<WarcrySkillConfig>;
using FocusSkill = SkillOf<FocusSkillConfig>;
using PoisonMasterySkill = SkillOf<PoisonMasterySkillConfig>;
using BattlefieldEnduranceSkill = SkillOf<BattlefieldEnduranceSkillConfig>;
using StunChanceSkill = SkillOf<StunChanceSkillConfig>;
using IncendiaryShellsSkill = SkillOf<IncendiaryShellsSkillConfig>;
using ShrapnelBurstSkill = SkillOf<ShrapnelBurstSkillConfig>;
using BigBoomSkill = SkillOf<BigBoomSkillConfig>;
using HeavyImpactSkill = SkillOf<HeavyImpactSkillConfig>;
using KamikadzeSkill = SkillOf<KamikadzeSkillConfig>;
using SecondWindSkill = SkillOf<SecondWindSkillConfig>;
using ReviveSkill = SkillOf<ReviveSkillConfig>;

}  // namespace Vesk::Vesk_Brimholds::Skills

namespace Vesk::Assets::Vesk_Brimholds::Scripts::Skills::SkillImplementation {

using HeroResolveSkill =
    ::Vesk::Vesk_Brimholds::Skills::SkillOf<SkillConfigs::HeroResolveSkillConfig>;
using RegenerationSkill =
    ::Vesk::Vesk_Brimholds::Skills::SkillOf<SkillConfigs::RegenerationSkillConfig>;
using RighteousFurySkill =
    ::Vesk::Vesk_Brimholds::Skills::SkillOf<SkillConfigs::RighteousFurySkillConfig>;

}  // namespace Vesk::Assets::Vesk_Brimholds::Scripts::Skills::SkillImplementation

namespace Vesk {

using AdrenalineSkill = Vesk_Brimholds::Skills::SkillOf<AdrenalineSkillConfig>;
using AutoRepairBaseSkill = Vesk_Brimholds::Skills::SkillOf<AutoRepairBaseSkillConfig>;
using CooldownSkill = Vesk_Brimholds::Skills::SkillOf<CooldownSkillConfig>;
using DamageSkill = Vesk_Brimholds::Skills::SkillOf<DamageSkillConfig>;
using HandOfMidasSkill = Vesk_Brimholds::Skills::SkillOf<HandOfMidasSkillConfig>;
using RestoreBaseSkill = Vesk_Brimholds::Skills::SkillOf<RestoreBaseSkillConfig>;
using SpeedMoveSkill = Vesk_Brimholds::Skills::SkillOf<SpeedMoveSkillConfig>;
using XpBoostSkill = Vesk_Brimholds::Skills::SkillOf<XpBoostSkillConfig>;

}  // namespace Vesk
