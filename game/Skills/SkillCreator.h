#pragma once
// Makes every skill of the collection when the game scene starts, in the collection's order,
// through the first registered factory.

#include "game/Skills/ISkill.h"
#include "game/Skills/ISkillFactory.h"
#include "game/Skills/SkillCollectionConfig.h"

#include <memory>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillCreator {
public:
    // Throws Utility::ArgumentNullError naming "factories" for a missing factory, or
    // "spellCollectionConfig".
    SkillCreator(std::vector<std::shared_ptr<ISkillFactory>> factories,
                 std::shared_ptr<const SkillCollectionConfig> spellCollectionConfig);

    // One skill per config of the collection, in order.
    [[nodiscard]] std::vector<std::shared_ptr<ISkill>> CreateAll() const;
    // The first factory's skill for the config; what the factory throws passes on. Without any
    // factory throws std::invalid_argument "Not found spell factory for type {kind}".
    [[nodiscard]] std::shared_ptr<ISkill> Create(
        const std::shared_ptr<SkillConfigBase>& spellConfig) const;

private:
    std::vector<std::shared_ptr<ISkillFactory>> _factories;
    std::shared_ptr<const SkillCollectionConfig> _spellCollectionConfig;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
