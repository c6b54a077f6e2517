/*
 * Answers two questions about a skill kind from fixed, stateless tables written as switches.
 */
#include "game/Skills/SkillKindRules.h"

namespace Vesk::Vesk_Brimholds::Skills {

// The groups mirror Slot in SkillHooks.h: Damage gives OnDamageTake, Attack gives OnAttack,
// Passive gives PassiveBuff. Nothing ties the two at compile time, so a changed hook must be
// changed in both places.
std::optional<SkillTriggerType> SkillKindRules::RequiredTrigger(SkillType kind) {
    switch (kind) {
        case SkillType::ShieldWall:
        case SkillType::DefendersShield:
        case SkillType::RighteousFury:
        case SkillType::Kamikadze:
        case SkillType::SeconWind:
        case SkillType::Revive:
            return SkillTriggerType::OnDamageTake;
        case SkillType::DoubleStrike:
        case SkillType::PiercingShot:
        case SkillType::MultiShot:
        case SkillType::SniperFocus:
        case SkillType::HeroResolve:
        case SkillType::MassSpecialization:
        case SkillType::PoisonMastery:
        case SkillType::StunChance:
            return SkillTriggerType::OnAttack;
        case SkillType::Regeneration:
            return SkillTriggerType::PassiveBuff;
        // A newly added kind falls here without a compiler warning.
        default:
            return std::nullopt;
    }
}

// These kinds are a subset of the OnAttack group: MultiShot gives true, while DoubleStrike is
// OnAttack but gives false.
bool SkillKindRules::FiresBullets(SkillType kind) {
    switch (kind) {
        case SkillType::PiercingShot:
        case SkillType::MultiShot:
        case SkillType::SniperFocus:
        case SkillType::PoisonMastery:
            return true;
        default:
            return false;
    }
}

}  // namespace Vesk::Vesk_Brimholds::Skills
