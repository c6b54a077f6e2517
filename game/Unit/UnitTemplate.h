#pragma once
// What a unit type's scene template holds: its class, model, the skill kinds that apply to it,
// sounds, effects, health-bar size, attack clip timing (seconds; the hit event at a normalised
// time of the loop) and, for ranged units, the bullet it fires.

#include "engine/math/Vector.h"
#include "engine/resources/JsonReader.h"
#include "game/Skills/SkillType.h"
#include "game/Unit/UnitKind.h"

#include <optional>
#include <string>
#include <vector>

namespace Vesk {

struct BulletTemplate {
    std::string Sprite;
    // World units per second.
    float Speed = 0.0f;
    // Peak height above the straight line.
    float ArchHeight = 0.0f;

    [[nodiscard]] static BulletTemplate FromJson(const engine::JsonReader& reader);
};

struct UnitTemplate {
    // World units of a figure's side when none is given.
    static constexpr float kDefaultModelSize = 2.2f;

    UnitKind Kind = UnitKind::Melee;
    std::string Model;
    // The side of the square the figure is drawn in, standing on the ground, in world units.
    float ModelSize = kDefaultModelSize;
    std::vector<Vesk_Brimholds::Skills::SkillType> SkillsType;
    std::string HitClip;
    std::vector<std::string> DieClips;
    engine::Vec2 SizeHealthBar;
    std::string SpawnEffect;
    std::string DieEffect;
    // Melee and support units only.
    std::optional<std::string> HitVfx;
    float AttackClipLength = 1.0f;
    float AttackHitTime = 1.0f;
    // Ranged units only.
    std::optional<BulletTemplate> Bullet;

    // A ranged template has a bullet and no hit effect, the others the reverse; kinds whose effect
    // fires bullets are listed by ranged templates only, and no kind twice.
    [[nodiscard]] static UnitTemplate FromJson(const engine::JsonReader& reader);
};

}  // namespace Vesk
