#pragma once
// The game scene's skill factory: each config's skill is built from a fresh per-skill container
// holding the two spell-book managers, the UI root, the config and the scene's effect links.

#include "game/Skills/ISkillFactory.h"
#include "game/Skills/SkillContainer.h"
#include "game/Unit/Behavior/SkillEffectLinks.h"

#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class LevelSkillManager;
class OpenSkillManager;

class SkillFactory final : public ISkillFactory {
public:
    // Throws Utility::ArgumentNullError naming "openSpellManager" or "levelSpellManager"; the UI
    // root is kept even when null.
    SkillFactory(std::shared_ptr<OpenSkillManager> openSpellManager,
                 std::shared_ptr<LevelSkillManager> levelSpellManager,
                 engine::Ref<Brimholds::UI::UIHandler> uIHandler, SkillEffectLinks links);

    // The config's GetImplementation over CreateContainer(config).
    [[nodiscard]] std::shared_ptr<ISkill> Create(
        const std::shared_ptr<SkillConfigBase>& config) override;
    [[nodiscard]] SkillContainer CreateContainer(
        const std::shared_ptr<SkillConfigBase>& config) const;

private:
    std::shared_ptr<OpenSkillManager> _openSpellManager;
    std::shared_ptr<LevelSkillManager> _levelSpellManager;
    engine::Ref<Brimholds::UI::UIHandler> _uIHandler;
    SkillEffectLinks _links;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
