#pragma once
// What a kind's skill is built from: the two spell-book managers, the kind's config and the links
// its effects on units use. A skill factory fills one for each config.

#include "game/Skills/SkillConfigBase.h"
#include "game/Unit/Behavior/SkillEffectLinks.h"

#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class LevelSkillManager;
class OpenSkillManager;

struct SkillContainer {
    std::shared_ptr<OpenSkillManager> OpenSpellManager;
    std::shared_ptr<LevelSkillManager> LevelSpellManager;
    std::shared_ptr<SkillConfigBase> Config;
    SkillEffectLinks Links;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
