#pragma once
// The skill-test arena's skill factory: the scene's factory without a UI root, so the two kinds
// whose skills need one (ShieldWall, SeconWind) cannot be built there.

#include "game/Skills/ISkillFactory.h"
#include "game/Skills/SkillFactory.h"

#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillFactoryForTestArena final : public ISkillFactory {
public:
    // Throws as SkillFactory does.
    SkillFactoryForTestArena(std::shared_ptr<OpenSkillManager> openSpellManager,
                             std::shared_ptr<LevelSkillManager> levelSpellManager,
                             SkillEffectLinks links);

    [[nodiscard]] std::shared_ptr<ISkill> Create(
        const std::shared_ptr<SkillConfigBase>& config) override {
        return _factory.Create(config);
    }

private:
    SkillFactory _factory;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
