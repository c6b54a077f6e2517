#pragma once
// What the skill effects on units reach beyond the unit's own parts: the pooled particle template
// of a config's effect id, the battle sound of a clip id and the chance roll. Filled once for the
// scene (the game scene's templates, its sound manager and the run's seeded random) and copied
// into every effect; tests script the roll. An empty entry is skipped (a roll without a source
// fails).

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Vesk {

class ParticleController;

struct SkillEffectLinks {
    // The template of an effect id; an empty Ref when there is none.
    std::function<engine::Ref<ParticleController>(const std::string& id)> Effect;
    std::function<void(const std::string& clip)> PlayBattleSound;
    // True with a chance of percent / 100 (PercentageCalculator::CalculateChanceResponce).
    std::function<bool(float percent)> Roll;

    [[nodiscard]] engine::Ref<ParticleController> EffectOf(const std::string& id) const {
        return Effect ? Effect(id) : engine::Ref<ParticleController>();
    }
    void PlaySound(const std::string& clip) const {
        if (PlayBattleSound) {
            PlayBattleSound(clip);
        }
    }
    [[nodiscard]] bool RollChance(float percent) const { return Roll && Roll(percent); }
};

}  // namespace Vesk
