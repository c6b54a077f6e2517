/*
 * Maps each config class to compile-time facts that SkillOf reads through if constexpr. The
 * primary SkillHook gives the answer for a kind without an effect, and explicit specializations
 * replace it, mostly by inheriting from AttackHook or DamageHook. SkillOf names Behaviour or
 * Effect only after testing Slot, so a hook without those types still compiles. A specialization
 * must be declared before anything uses SkillHook for its config.
 */
#pragma once
// Which unit hook each config class's skill overrides, and the effect it builds there (Behaviour
// on the attack or damage slot, or a passive Effect); whether its skill needs the UI root, and
// whether it keeps the root's health-bar layer for its effect. Kinds not listed have none.

#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"
#include "game/Skills/SkillConfigs/MultiShotSkillConfig.h"
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"
#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/Skills/SkillConfigs/VfxClipSkillConfig.h"
#include "game/Skills/SkillConfigs/VfxSkillConfig.h"
#include "game/Unit/Behavior/DefendersShieldBehaviour.h"
#include "game/Unit/Behavior/DoubleStrikeBehaviour.h"
#include "game/Unit/Behavior/HeroResolveBehaviour.h"
#include "game/Unit/Behavior/KamikadzeBehaviour.h"
#include "game/Unit/Behavior/MassSpecializationBehaviour.h"
#include "game/Unit/Behavior/MultiShotBehaviour.h"
#include "game/Unit/Behavior/PiercingShotBehaviour.h"
#include "game/Unit/Behavior/PoisonMasteryBehaviour.h"
#include "game/Unit/Behavior/Regeneration.h"
#include "game/Unit/Behavior/ReviveBehaviour.h"
#include "game/Unit/Behavior/RighteousFuryBehaviour.h"
#include "game/Unit/Behavior/SecondWindBehaviour.h"
#include "game/Unit/Behavior/ShieldWallBehaviour.h"
#include "game/Unit/Behavior/SniperFocusBehaviour.h"
#include "game/Unit/Behavior/StunChanceBehaviour.h"

namespace Vesk::Vesk_Brimholds::Skills {

// Selects the one SkillOf override that does work: Attack for WrapAction, Damage for
// WrapDamagable, Passive for WrapPassiveBuff. In the other cases the first two return the previous
// object unchanged and the last does nothing.
enum class HookSlot { None, Attack, Damage, Passive };

// Defaults for both flags. A specialization changes one by declaring a constant of the same name,
// which hides this one because SkillOf reads it through the most derived hook.
struct NoUIHandler {
    static constexpr bool NeedsUIHandler = false;
    static constexpr bool UsesHealthBars = false;
};

// A config without a specialization lands here with no compile error: its skill can be built but
// leaves the unit's slots as they were.
template <class Config>
struct SkillHook : NoUIHandler {
    static constexpr HookSlot Slot = HookSlot::None;
};

// B is built from the component container, the config, the effect arguments and the previous
// action, in that order. SkillOf calls B::Create when B has one and the constructor otherwise.
template <class B>
struct AttackHook : NoUIHandler {
    static constexpr HookSlot Slot = HookSlot::Attack;
    using Behaviour = B;
};

// Takes the same arguments as an attack behaviour, except that the previous object is an
// IDamagable and the result must convert to one.
template <class B>
struct DamageHook : NoUIHandler {
    static constexpr HookSlot Slot = HookSlot::Damage;
    using Behaviour = B;
};

template <>
struct SkillHook<DoubleStrikeSkillConfig>
    : AttackHook<Assets::Vesk_Brimholds::Scripts::Unit::Behavior::DoubleStrikeBehaviour> {};
template <>
struct SkillHook<PiercingShotSkillConfig>
    : AttackHook<Scripts::Unit::Behavior::PiercingShotBehaviour> {};
template <>
struct SkillHook<MultiShotSkillConfig> : AttackHook<Scripts::Unit::Behavior::MultiShotBehaviour> {};
template <>
struct SkillHook<SniperFocusSkillConfig>
    : AttackHook<Scripts::Unit::Behavior::SniperFocusBehaviour> {};
template <>
struct SkillHook<Assets::Vesk_Brimholds::Scripts::Skills::SkillConfigs::HeroResolveSkillConfig>
    : AttackHook<Assets::Vesk_Brimholds::Scripts::Unit::Behavior::HeroResolveBehaviour> {};
template <>
struct SkillHook<MassSpecializationSkillConfig>
    : AttackHook<Assets::Vesk_Brimholds::Scripts::Unit::Behavior::MassSpecializationBehaviour> {};
template <>
struct SkillHook<PoisonMasterySkillConfig>
    : AttackHook<Scripts::Unit::Behavior::PoisonMasteryBehaviour> {};
template <>
struct SkillHook<StunChanceSkillConfig> : AttackHook<Scripts::Unit::Behavior::StunChanceBehaviour> {
};

template <>
struct SkillHook<DefendersShieldSkillConfig>
    : DamageHook<Assets::Vesk_Brimholds::Scripts::Unit::Behavior::DefendersShieldBehaviour> {};
template <>
struct SkillHook<Assets::Vesk_Brimholds::Scripts::Skills::SkillConfigs::RighteousFurySkillConfig>
    : DamageHook<Assets::Vesk_Brimholds::Scripts::Unit::Behavior::RighteousFuryBehaviour> {};
template <>
struct SkillHook<KamikadzeSkillConfig> : DamageHook<UnitSystem::KamikadzeBehaviour> {};
template <>
struct SkillHook<ReviveSkillConfig> : DamageHook<UnitSystem::ReviveBehaviour> {};
template <>
struct SkillHook<SecondWindSkillConfig> : DamageHook<UnitSystem::SecondWindBehaviour> {
    static constexpr bool NeedsUIHandler = true;
};
template <>
struct SkillHook<ShieldWallSkillConfig> : DamageHook<UnitSystem::ShieldWallBehaviour> {
    static constexpr bool NeedsUIHandler = true;
    // Valid only together with NeedsUIHandler: SkillOf's constructor reads the layer through the
    // UI root without a null test of its own and relies on the check made for that flag.
    static constexpr bool UsesHealthBars = true;
};

// Derives straight from NoUIHandler because there is no previous object to wrap: SkillOf calls the
// static Effect::Apply with the container, config and effect arguments.
template <>
struct SkillHook<Assets::Vesk_Brimholds::Scripts::Skills::SkillConfigs::RegenerationSkillConfig>
    : NoUIHandler {
    static constexpr HookSlot Slot = HookSlot::Passive;
    using Effect = Regeneration;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
