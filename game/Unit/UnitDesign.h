#pragma once
// The design data set on a unit's template and copied into every instance: models, the skill
// kinds that apply, sounds, effect templates, the health-bar anchor and size, and the hit
// contact spot. References into the unit's own tree are re-pointed when the template is cloned.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/Configs/ModelType.h"
#include "game/Skills/SkillType.h"
#include "game/Unit/UnitModelData.h"

#include <string>
#include <vector>

namespace Vesk {

struct UnitDesign {
    // The balance's model type: which of ModelData every unit shows.
    Vesk::ModelType BalanceModelType = Vesk::ModelType::DefaultBH;
    std::vector<UnitModelData> ModelData;
    // The skill kinds that apply to the unit; a kind listed twice applies twice.
    std::vector<Vesk_Brimholds::Skills::SkillType> SkillsType;
    // One is played at random on death; may be empty.
    std::vector<std::string> DieClip;
    // Played by the attack on each hit.
    std::string HitClip;
    // Pooled particle-effect templates played on spawn and on death; both are required.
    engine::Ref<engine::GameObject> SpawnEffect;
    engine::Ref<engine::GameObject> DieEffect;
    // Objects inside the unit's tree.
    engine::Ref<engine::GameObject> SpawnHealthBar;
    engine::Ref<engine::GameObject> HitContactSpot;
    engine::Ref<engine::GameObject> VfxsContainer;
    // The ring on the ground under the figure that wears the side's colour; may be empty.
    engine::Ref<engine::GameObject> SideMark;
    // Width and height of the unit's health bar.
    engine::Vec2 SizeHealthBar;
};

}  // namespace Vesk
