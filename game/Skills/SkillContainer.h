#pragma once
// What a kind's skill is built from: the two spell-book managers, the UI root (null where there is
// none, as in the skill-test arena), the kind's config and the links its effects on units use. A
// skill factory fills one for each config.

#include "engine/core/Ref.h"
#include "game/Skills/SkillConfigBase.h"
#include "game/Unit/Behavior/SkillEffectLinks.h"

#include <memory>

namespace Vesk::Brimholds::UI {
class UIHandler;
}

namespace Vesk::Vesk_Brimholds::Skills {

class LevelSkillManager;
class OpenSkillManager;

struct SkillContainer {
    std::shared_ptr<OpenSkillManager> OpenSpellManager;
    std::shared_ptr<LevelSkillManager> LevelSpellManager;
    engine::Ref<Brimholds::UI::UIHandler> UIHandler;
    std::shared_ptr<SkillConfigBase> Config;
    SkillEffectLinks Links;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
