/*
 * Builds skills through an owned SkillFactory that gets a null UI root, which is rejected only
 * when a skill needing it is constructed.
 */
#include "game/Skills/SkillFactoryForTestArena.h"

#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

SkillFactoryForTestArena::SkillFactoryForTestArena(
    std::shared_ptr<OpenSkillManager> openSpellManager,
    std::shared_ptr<LevelSkillManager> levelSpellManager, SkillEffectLinks links)
    : _factory(std::move(openSpellManager), std::move(levelSpellManager), nullptr,
               std::move(links)) {}

}  // namespace Vesk::Vesk_Brimholds::Skills
