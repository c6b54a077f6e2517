/*
 * Reads a unit's template from JSON and checks each field as it goes. Kind comes first because the
 * skill list, the bullet and the hit effect are all judged against it.
 */
#include "game/Unit/UnitTemplate.h"

#include "game/Configs/ConfigReading.h"
#include "game/Skills/SkillKindRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Vesk {

namespace {

using Brimholds::Data::RequiredClipId;
using Brimholds::Data::RequiredSpriteId;
using Vesk_Brimholds::Skills::SkillKindRules;
using Vesk_Brimholds::Skills::SkillType;

constexpr float kMaxFloat = std::numeric_limits<float>::max();

std::vector<SkillType> ReadSkillsType(const engine::JsonReader& reader, UnitKind kind) {
    std::vector<SkillType> kinds;
    for (const engine::JsonReader& element : reader.Array("SkillsType")) {
        const SkillType skill = Brimholds::Data::ReadEnum<SkillType>(element);
        if (std::ranges::find(kinds, skill) != kinds.end()) {
            element.Fail(fmt::format("skill kind {} is listed twice", Utility::EnumText(skill)));
        }
        // Melee and support templates carry no bullet, so such a skill would have nothing to fire.
        if (kind != UnitKind::Range && SkillKindRules::FiresBullets(skill)) {
            element.Fail(fmt::format("skill kind {} fires bullets and needs a ranged unit",
                                     Utility::EnumText(skill)));
        }
        kinds.push_back(skill);
    }
    return kinds;
}

}  // namespace

// The lower bound for Speed is the smallest positive normal float, not the most negative one, so
// zero and negative speeds fall outside the range. ArchHeight starts at 0, a straight flight.
BulletTemplate BulletTemplate::FromJson(const engine::JsonReader& reader) {
    return {.Sprite = RequiredSpriteId(reader, "Sprite"),
            .Speed = reader.Required<float>("Speed", std::numeric_limits<float>::min(), kMaxFloat),
            .ArchHeight = reader.Required<float>("ArchHeight", 0.0f, kMaxFloat)};
}

UnitTemplate UnitTemplate::FromJson(const engine::JsonReader& reader) {
    UnitTemplate unit;
    unit.Kind = Brimholds::Data::RequiredEnum<UnitKind>(reader, "Kind");
    unit.Model = RequiredSpriteId(reader, "Model");
    unit.ModelSize = reader.Optional<float>("ModelSize", kDefaultModelSize, 0.1f, 20.0f);
    unit.SkillsType = ReadSkillsType(reader, unit.Kind);
    unit.HitClip = RequiredClipId(reader, "HitClip");
    unit.DieClips = Brimholds::Data::RequiredClipIdList(reader, "DieClips");
    unit.SizeHealthBar = Brimholds::Data::RequiredSize(reader, "SizeHealthBar");
    unit.SpawnEffect = RequiredSpriteId(reader, "SpawnEffect");
    unit.DieEffect = RequiredSpriteId(reader, "DieEffect");
    unit.AttackClipLength =
        reader.Required<float>("AttackClipLength", std::numeric_limits<float>::min(), kMaxFloat);
    // A share of the clip, not seconds: 0.5 with an AttackClipLength of 0.8 puts the hit 0.4
    // seconds into the loop at normal speed.
    unit.AttackHitTime = reader.Required<float>("AttackHitTime", 0.0f, 1.0f);
    // Each branch requires its own field and refuses the other's, so giving both Bullet and HitVfx
    // is an error for every kind.
    const bool ranged = unit.Kind == UnitKind::Range;
    if (ranged) {
        unit.Bullet = reader.Required<BulletTemplate>("Bullet");
        if (reader.Has("HitVfx")) {
            reader.Child("HitVfx").Fail("a ranged unit has no melee hit effect");
        }
    } else {
        unit.HitVfx = RequiredSpriteId(reader, "HitVfx");
        if (reader.Has("Bullet")) {
            reader.Child("Bullet").Fail("only ranged units fire bullets");
        }
    }
    return unit;
}

}  // namespace Vesk
