/*
 * Defines MakeSkill and instantiates it for the config classes listed below. MakeSkill.h only
 * declares the template, so code that includes just that header links against these
 * instantiations. A skill's path runs from SkillFactory::Create through the config's
 * GetImplementation to MakeSkill and the SkillOf constructor. This also keeps SkillOf and the
 * behaviour headers out of code that only needs to call MakeSkill.
 */
#include "game/Skills/SkillImplementation/Skills.h"

namespace Vesk::Vesk_Brimholds::Skills {

// Exceptions from the SkillOf constructor pass through, so a returned pointer is not null. The
// definition has to stand above the instantiations, which need its body.
template <class Config>
std::shared_ptr<ISkill> MakeSkill(const SkillContainer& container) {
    return std::make_shared<SkillOf<Config>>(container);
}

// A new config class needs its own line in this list; without it, a call from another source file
// compiles but fails to link. The order is free, but a class may be listed only once. This config
// has no SkillHook specialization, so its skill changes no slot.
template std::shared_ptr<ISkill> MakeSkill<MidasTouchSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<FortressResilienceSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<WaveBreakerSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<AdrenalineRushSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<CriticalFocusSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<TimeWarpSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<AutoRepairSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<GuardiansWrathSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<ExperienceBookSkillConfig>(const SkillContainer&);
// Sets both UI flags: construction throws std::invalid_argument without a UI root, and otherwise
// stores the health-bar layer that EffectArgs later hands to the behaviour.
template std::shared_ptr<ISkill> MakeSkill<ShieldWallSkillConfig>(const SkillContainer&);
// Uses the attack slot, so WrapAction passes the earlier action to the new behaviour. If the
// result then goes through the PiercingShot skill, that behaviour receives the DoubleStrike one as
// its previous action.
template std::shared_ptr<ISkill> MakeSkill<DoubleStrikeSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<FirstAidStrikeSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<MassStunSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<PiercingShotSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<MultiShotSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<FireArrowsSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<SniperFocusSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<DefendersShieldSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<TauntingPresenceSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<HeavyHitSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<BladeOfJusticeSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<MountedChargeSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<DivineDefenseSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<ChargeSkillConfig>(const SkillContainer&);
// This config lives under Vesk::Assets, outside the namespaces that enclose this code, so its name
// is spelled from Assets, which lookup finds in Vesk.
template std::shared_ptr<ISkill>
MakeSkill<Assets::Vesk_Brimholds::Scripts::Skills::SkillConfigs::RighteousFurySkillConfig>(
    const SkillContainer&);
template std::shared_ptr<ISkill>
MakeSkill<Assets::Vesk_Brimholds::Scripts::Skills::SkillConfigs::HeroResolveSkillConfig>(
    const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<MassSpecializationSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<BlacksmithSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<WarcrySkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<FocusSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<PoisonMasterySkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<BattlefieldEnduranceSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<StunChanceSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<IncendiaryShellsSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<ShrapnelBurstSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<BigBoomSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<HeavyImpactSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<DamageSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<SpeedMoveSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<XpBoostSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<RestoreBaseSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<HandOfMidasSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<AdrenalineSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<AutoRepairBaseSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<KamikadzeSkillConfig>(const SkillContainer&);
// Needs the UI root at construction but does not keep the health-bar layer, so HealthBars in its
// effect arguments stays an empty reference.
template std::shared_ptr<ISkill> MakeSkill<SecondWindSkillConfig>(const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<ReviveSkillConfig>(const SkillContainer&);
// The only passive hook: WrapPassiveBuff applies the effect directly and returns nothing.
// LevelValue is read when the hook runs, not when the skill is built.
template std::shared_ptr<ISkill>
MakeSkill<Assets::Vesk_Brimholds::Scripts::Skills::SkillConfigs::RegenerationSkillConfig>(
    const SkillContainer&);
template std::shared_ptr<ISkill> MakeSkill<CooldownSkillConfig>(const SkillContainer&);

}  // namespace Vesk::Vesk_Brimholds::Skills
