/*
 * Turns one skill's JSON into a config object of the class its kind needs, and checks the fields
 * shared by all kinds. Create reads the kind and hands the same reader to the chosen class. The
 * base constructor that takes a reader compares the kind in the JSON with the one it was given,
 * then checks the id, the trigger and the stat rows. Problems in the data therefore show up at
 * load, before LevelValue draws on the rows during play.
 */
#include "game/Skills/SkillConfigBase.h"

#include "game/Configs/ConfigReading.h"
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
#include "game/Skills/SkillKindRules.h"
#include "game/Utility/NotImplementedError.h"

#include <fmt/format.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Vesk::Vesk_Brimholds::Skills {

namespace {

using Brimholds::Data::RequiredEnum;
using Brimholds::Data::RequiredId;

// The enum's number as decimal text, the form both constructors use for a kind's id: a member of
// value 12 gives "12". The cast is needed because a scoped enum does not convert to an integer by
// itself.
std::string DecimalId(SkillType kind) {
    return std::to_string(static_cast<std::underlying_type_t<SkillType>>(kind));
}

}  // namespace

std::shared_ptr<SkillConfigBase> SkillConfigBase::Create(const engine::JsonReader& reader) {
    // Read before any object exists, because the kind decides which class to build.
    const Skills::SkillType kind = RequiredEnum<Skills::SkillType>(reader, "SkillType");
    // There is no default label, so a compiler that warns about unhandled enum members can point
    // out a new kind without a case.
    switch (kind) {
        case SkillType::MidasTouch:
            // The kind is a template argument, so each of these kinds gets a distinct type from
            // one template. Another kind of this sort needs a case here but no new class.
            return std::make_shared<PlainSkillConfig<SkillType::MidasTouch>>(reader);
        case SkillType::FortressResilience:
            return std::make_shared<PlainSkillConfig<SkillType::FortressResilience>>(reader);
        case SkillType::WaveBreaker:
            return std::make_shared<PlainSkillConfig<SkillType::WaveBreaker>>(reader);
        case SkillType::AdrenalineRush:
            return std::make_shared<PlainSkillConfig<SkillType::AdrenalineRush>>(reader);
        case SkillType::CriticalFocus:
            return std::make_shared<PlainSkillConfig<SkillType::CriticalFocus>>(reader);
        case SkillType::TimeWarp:
            return std::make_shared<PlainSkillConfig<SkillType::TimeWarp>>(reader);
        case SkillType::AutoRepair:
            return std::make_shared<PlainSkillConfig<SkillType::AutoRepair>>(reader);
        case SkillType::GuardiansWrath:
            return std::make_shared<PlainSkillConfig<SkillType::GuardiansWrath>>(reader);
        case SkillType::ExperienceBook:
            return std::make_shared<PlainSkillConfig<SkillType::ExperienceBook>>(reader);
        case SkillType::ShieldWall:
            // This class serves a single kind, so no template argument is passed. FirstAid,
            // MultiShot, MountedCharge, PoisonMastery, StunChance, Kamikadze and SeconWind are
            // handled the same way.
            return std::make_shared<ShieldWallSkillConfig>(reader);
        case SkillType::DoubleStrike:
            // Moving a kind from one template to another changes the concrete type of its config,
            // so a cast to the old type would no longer match.
            return std::make_shared<VfxSkillConfig<SkillType::DoubleStrike>>(reader);
        case SkillType::FirstAid:
            return std::make_shared<FirstAidStrikeSkillConfig>(reader);
        case SkillType::MassStun:
            return std::make_shared<PlainSkillConfig<SkillType::MassStun>>(reader);
        case SkillType::PiercingShot:
            // The template argument repeats the case label by hand and the compiler does not
            // compare the two, so a copied case needs both changed.
            return std::make_shared<VfxClipSkillConfig<SkillType::PiercingShot>>(reader);
        case SkillType::MultiShot:
            return std::make_shared<MultiShotSkillConfig>(reader);
        case SkillType::FireArrows:
            return std::make_shared<PlainSkillConfig<SkillType::FireArrows>>(reader);
        case SkillType::SniperFocus:
            return std::make_shared<VfxClipSkillConfig<SkillType::SniperFocus>>(reader);
        case SkillType::DefendersShield:
            return std::make_shared<VfxSkillConfig<SkillType::DefendersShield>>(reader);
        case SkillType::TauntingPresence:
            return std::make_shared<PlainSkillConfig<SkillType::TauntingPresence>>(reader);
        case SkillType::HeavyHit:
            return std::make_shared<PlainSkillConfig<SkillType::HeavyHit>>(reader);
        case SkillType::BladeOfJustice:
            return std::make_shared<PlainSkillConfig<SkillType::BladeOfJustice>>(reader);
        case SkillType::MountedCharge:
            return std::make_shared<MountedChargeSkillConfig>(reader);
        case SkillType::DivineDefense:
            return std::make_shared<PlainSkillConfig<SkillType::DivineDefense>>(reader);
        case SkillType::Charge:
            return std::make_shared<PlainSkillConfig<SkillType::Charge>>(reader);
        case SkillType::RighteousFury:
            return std::make_shared<VfxSkillConfig<SkillType::RighteousFury>>(reader);
        case SkillType::HeroResolve:
            return std::make_shared<VfxSkillConfig<SkillType::HeroResolve>>(reader);
        case SkillType::MassSpecialization:
            return std::make_shared<VfxSkillConfig<SkillType::MassSpecialization>>(reader);
        case SkillType::Blacksmith:
            return std::make_shared<PlainSkillConfig<SkillType::Blacksmith>>(reader);
        case SkillType::Warcry:
            return std::make_shared<PlainSkillConfig<SkillType::Warcry>>(reader);
        case SkillType::Focus:
            return std::make_shared<PlainSkillConfig<SkillType::Focus>>(reader);
        case SkillType::PoisonMastery:
            return std::make_shared<PoisonMasterySkillConfig>(reader);
        case SkillType::BattlefieldEndurance:
            return std::make_shared<PlainSkillConfig<SkillType::BattlefieldEndurance>>(reader);
        case SkillType::StunChance:
            return std::make_shared<StunChanceSkillConfig>(reader);
        case SkillType::IncendiaryShells:
            return std::make_shared<PlainSkillConfig<SkillType::IncendiaryShells>>(reader);
        case SkillType::ShrapnelBurst:
            return std::make_shared<PlainSkillConfig<SkillType::ShrapnelBurst>>(reader);
        case SkillType::BigBoom:
            return std::make_shared<PlainSkillConfig<SkillType::BigBoom>>(reader);
        case SkillType::HeavyImpact:
            return std::make_shared<PlainSkillConfig<SkillType::HeavyImpact>>(reader);
        case SkillType::Damage:
            return std::make_shared<PlainSkillConfig<SkillType::Damage>>(reader);
        case SkillType::SpeedMove:
            return std::make_shared<PlainSkillConfig<SkillType::SpeedMove>>(reader);
        case SkillType::XpBoost:
            return std::make_shared<PlainSkillConfig<SkillType::XpBoost>>(reader);
        case SkillType::RestoreBase:
            return std::make_shared<VfxSkillConfig<SkillType::RestoreBase>>(reader);
        case SkillType::HandOfMidas:
            return std::make_shared<PlainSkillConfig<SkillType::HandOfMidas>>(reader);
        case SkillType::Adrenaline:
            return std::make_shared<PlainSkillConfig<SkillType::Adrenaline>>(reader);
        case SkillType::AutoRepairBase:
            return std::make_shared<VfxSkillConfig<SkillType::AutoRepairBase>>(reader);
        case SkillType::Kamikadze:
            return std::make_shared<KamikadzeSkillConfig>(reader);
        case SkillType::SeconWind:
            return std::make_shared<SecondWindSkillConfig>(reader);
        case SkillType::Revive:
            return std::make_shared<VfxSkillConfig<SkillType::Revive>>(reader);
        case SkillType::Regeneration:
            return std::make_shared<VfxSkillConfig<SkillType::Regeneration>>(reader);
    }
    // Reached only when kind holds a number outside the cases above, which a cast can produce.
    // Without the throw, control would run off the end of a function that must return a value.
    throw std::logic_error("SkillConfigBase::Create: a kind without a config class");
}

// Builds a config without JSON, deriving the id from the kind. It adds no stat rows, and
// LevelValue throws for every level while there are none.
SkillConfigBase::SkillConfigBase(Skills::SkillType kind)
    : _uniqueId(DecimalId(kind)), _spellType(kind) {}

SkillConfigBase::SkillConfigBase(const engine::JsonReader& reader, Skills::SkillType kind)
    : _spellType(kind) {
    // The expected kind comes from the caller and not from the JSON, so this catches a class being
    // given another kind's data.
    if (RequiredEnum<Skills::SkillType>(reader, "SkillType") != kind) {
        reader.Child("SkillType")
            .Fail(fmt::format("expected the kind {}", Utility::EnumText(kind)));
    }
    _uniqueId = RequiredId(reader, "UId");
    // The comparison is on text: for a kind of value 7, "07" is refused just as "8" is. SkillBase
    // looks up ownership and level by this id, so a wrong one would tie the skill to another's
    // progress.
    if (_uniqueId != DecimalId(kind)) {
        reader.Child("UId").Fail(fmt::format("the id of {} is \"{}\", found \"{}\"",
                                             Utility::EnumText(kind), DecimalId(kind), _uniqueId));
    }
    _spellCategoryType = RequiredEnum<SkillCategoryType>(reader, "SpellCategoryType");
    _spellTriggerType = RequiredEnum<SkillTriggerType>(reader, "SpellTriggerType");
    // A kind without a required trigger yields an empty optional and passes with whichever trigger
    // was read. The test of needed comes first, so it is dereferenced only when set.
    if (const auto needed = SkillKindRules::RequiredTrigger(kind);
        needed && *needed != _spellTriggerType) {
        reader.Child("SpellTriggerType")
            .Fail(fmt::format("{} takes effect only with trigger {}, found {}",
                              Utility::EnumText(kind), Utility::EnumText(*needed),
                              Utility::EnumText(_spellTriggerType)));
    }
    _rectangleIcon = Brimholds::Data::RequiredSpriteId(reader, "RectangleIcon");
    _circleIcon = Brimholds::Data::RequiredSpriteId(reader, "CircleIcon");
    _circleBattleStatusIcon = Brimholds::Data::RequiredSpriteId(reader, "CircleBattleStatusIcon");
    _spellName = RequiredId(reader, "SpellName");
    _description = RequiredId(reader, "Description");
    const engine::JsonReader stats = reader.Child("Stats");
    _stats = stats.As<std::vector<StatDescriptionData>>();
    // The loop below would accept an empty list without complaint, and LevelValue would then throw
    // at its first use.
    if (_stats.empty()) {
        stats.Fail("expected at least one stat row (row 0 holds the level value)");
    }
    // Covers every row, although LevelValue reads only row 0.
    for (std::size_t row = 0; row < _stats.size(); ++row) {
        // Only short rows are refused. If kMaxLevel were 5, a row of 4 values would fail while
        // rows of 5 or 6 pass, and LevelValue would serve level 6 from the longer one.
        if (_stats[row].ValuesForLevel.size() < static_cast<std::size_t>(kMaxLevel)) {
            stats.At(row)
                .Child("ValuesForLevel")
                .Fail(fmt::format("expected a value for each of the {} levels, found {}", kMaxLevel,
                                  _stats[row].ValuesForLevel.size()));
        }
    }
}

float SkillConfigBase::LevelValue(int level) const {
    // A pointer, because there may be no row to refer to; null stands for that case in the test
    // and in the message.
    const std::vector<float>* values = _stats.empty() ? nullptr : &_stats.front().ValuesForLevel;
    // The null test must come first, as the last test dereferences values. Level 0 has to be
    // caught by level < 1: it would pass the size comparison, and the index below would wrap round
    // to a huge number.
    if (values == nullptr || level < 1 || static_cast<std::size_t>(level) > values->size()) {
        throw std::out_of_range(fmt::format("Skill {} has no value for level {} ({} levels)",
                                            Utility::EnumText(_spellType), level,
                                            values == nullptr ? 0 : values->size()));
    }
    // Levels count from 1 and the vector from 0, so level 1 reads entry 0 and level 3 reads entry
    // 2. With 5 values, level 5 reads entry 4 and level 6 has already thrown.
    return (*values)[static_cast<std::size_t>(level - 1)];
}

// Throws on every call, naming the kind, where a returned 0 could be taken for a skill that is
// ready at once.
float SkillConfigBase::GetCooldown() const {
    throw Utility::NotImplementedError(
        fmt::format("Skill {} has no cooldown", Utility::EnumText(_spellType)));
}

}  // namespace Vesk::Vesk_Brimholds::Skills
