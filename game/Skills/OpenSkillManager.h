#pragma once
// The skills the player owns, in the order they were opened or loaded: every entry of the skills
// record counts as owned. A card of a skill opens it at level 1, or raises an owned one a level;
// every change is written at once.

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/ISkillSaver.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/SkillConfigBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillManager;

class OpenSkillManager {
public:
    // Throws Utility::ArgumentNullError naming the first missing parameter.
    OpenSkillManager(std::shared_ptr<ISkillSaver> openSpellSaver,
                     std::shared_ptr<LevelSkillManager> levelSpellManager,
                     std::shared_ptr<SkillManager> spellManager);

    [[nodiscard]] bool HasOpenSkill(const std::string& id);
    [[nodiscard]] bool HasOpenSkill(const SkillConfigBase& skillConfig);
    [[nodiscard]] const std::vector<std::string>& GetOpenSkillList();
    // The owned skills in opened order, looked up in the registry on every call. Throws what
    // SkillManager::GetSkillById throws for an id it does not hold.
    [[nodiscard]] std::vector<std::shared_ptr<ISkill>> GetOpenSkills();

    // One card of skill: a new skill opens (OpenedEvent), is saved as owned, goes to level 1
    // (LevelIncreasedEvent, SpellLevelChangedEvent) and raises OpenSkillChangedEvent; an owned
    // one only goes one level up.
    void AddOpenSkill(ISkill& skill);

    [[nodiscard]] engine::Event<>& OpenSkillChangedEvent() { return _openSkillChangedEvent; }

private:
    std::vector<std::string>& OpenSkills();
    // The record rebuilt from the owned list, each entry owned, its level kept.
    void SaveOpenSkills();

    std::shared_ptr<ISkillSaver> _spellSaver;
    std::shared_ptr<LevelSkillManager> _levelSkillManager;
    std::shared_ptr<SkillManager> _spellManager;
    std::optional<std::vector<std::string>> _openSkills;
    engine::Event<> _openSkillChangedEvent;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
