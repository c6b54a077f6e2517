#pragma once
// What a skill hands the effect it builds on a new unit: its level value at that moment (read
// once, so later level changes leave the unit alone), the battle links, and for the shield wall
// the UI's health-bar layer.

#include "engine/core/Ref.h"
#include "game/Unit/Behavior/SkillEffectLinks.h"

namespace Vesk {

class HealthBarsContainer;

struct SkillEffectArgs {
    float Value = 0.0f;
    SkillEffectLinks Links;
    engine::Ref<HealthBarsContainer> HealthBars;
};

}  // namespace Vesk
