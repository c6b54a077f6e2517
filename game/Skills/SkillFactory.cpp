/*
 * Gives a config what its skill needs and lets the config choose the concrete class: Create
 * bundles the stored links and managers with the config and calls its GetImplementation.
 */
#include "game/Skills/SkillFactory.h"

#include "game/Utility/ArgumentNullError.h"

#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

SkillFactory::SkillFactory(std::shared_ptr<OpenSkillManager> openSpellManager,
                           std::shared_ptr<LevelSkillManager> levelSpellManager,
                           engine::Ref<Brimholds::UI::UIHandler> uIHandler, SkillEffectLinks links)
    : _openSpellManager(std::move(openSpellManager)),
      _levelSpellManager(std::move(levelSpellManager)),
      _uIHandler(std::move(uIHandler)),
      _links(std::move(links)) {
    // Reads the member, since the parameter of the same name is null after the move.
    if (!_openSpellManager) {
        throw Utility::ArgumentNullError("openSpellManager");
    }
    if (!_levelSpellManager) {
        throw Utility::ArgumentNullError("levelSpellManager");
    }
}

std::shared_ptr<ISkill> SkillFactory::Create(const std::shared_ptr<SkillConfigBase>& config) {
    if (!config) {
        throw Utility::ArgumentNullError("config");
    }
    return config->GetImplementation(CreateContainer(config));
}

// Returned by value, so each skill gets its own config while the managers stay shared. The
// designated initializers must keep the order in which SkillContainer declares its fields.
SkillContainer SkillFactory::CreateContainer(const std::shared_ptr<SkillConfigBase>& config) const {
    return {.OpenSpellManager = _openSpellManager,
            .LevelSpellManager = _levelSpellManager,
            .UIHandler = _uIHandler,
            .Config = config,
            .Links = _links};
}

}  // namespace Vesk::Vesk_Brimholds::Skills
