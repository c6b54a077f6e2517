/*
 * Turns the configured collection into skills: CreateAll hands each config to Create, which passes
 * it to the factory at the front of the list. The constructor checks both dependencies, so the
 * methods use them without testing them again. Nothing is caught on the way, so one failing config
 * ends CreateAll and no partial list is returned.
 */
#include "game/Skills/SkillCreator.h"

#include "game/Utility/ArgumentNullError.h"
#include "game/Utility/EnumMembers.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

SkillCreator::SkillCreator(std::vector<std::shared_ptr<ISkillFactory>> factories,
                           std::shared_ptr<const SkillCollectionConfig> spellCollectionConfig)
    : _factories(std::move(factories)), _spellCollectionConfig(std::move(spellCollectionConfig)) {
    // The members are tested because the parameters have already been moved from. An empty list
    // passes, as any_of over no elements is false.
    if (std::any_of(_factories.begin(), _factories.end(),
                    [](const std::shared_ptr<ISkillFactory>& factory) { return !factory; })) {
        throw Utility::ArgumentNullError("factories");
    }
    if (!_spellCollectionConfig) {
        throw Utility::ArgumentNullError("spellCollectionConfig");
    }
}

std::vector<std::shared_ptr<ISkill>> SkillCreator::CreateAll() const {
    std::vector<std::shared_ptr<ISkill>> skills;
    for (const std::shared_ptr<SkillConfigBase>& config : _spellCollectionConfig->Spells()) {
        skills.push_back(Create(config));
    }
    return skills;
}

std::shared_ptr<ISkill> SkillCreator::Create(
    const std::shared_ptr<SkillConfigBase>& spellConfig) const {
    if (!spellConfig) {
        throw Utility::ArgumentNullError("spellConfig");
    }
    // This test must come before front(), which is undefined on an empty vector.
    if (_factories.empty()) {
        throw std::invalid_argument(fmt::format("Not found spell factory for type {}",
                                                Utility::EnumText(spellConfig->SkillType())));
    }
    return _factories.front()->Create(spellConfig);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
