#pragma once
// The level of every saved skill, read from the skills record on first use and written back at
// every change. Raising a skill's level goes through here so the record follows the skill.

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/ISkillSaver.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class LevelSkillManager {
public:
    // Throws Utility::ArgumentNullError naming "spellSaver" when it is missing.
    explicit LevelSkillManager(std::shared_ptr<ISkillSaver> spellSaver);

    // The saved level; 0 for an id without an entry.
    [[nodiscard]] int GetLevel(const std::string& id);

    // An open skill one level up, saved, then SpellLevelChangedEvent; a closed skill is left
    // alone. Throws std::out_of_range naming an id of the record that the level map lacks.
    void IncreaseLevel(ISkill& spell);

    [[nodiscard]] engine::Event<>& SpellLevelChangedEvent() { return _spellLevelChangedEvent; }

private:
    // Throws std::invalid_argument naming an id the record holds twice.
    std::map<std::string, int>& Levels();
    void SaveLevels();

    std::shared_ptr<ISkillSaver> _spellSaver;
    std::optional<std::map<std::string, int>> _spellLevel;
    engine::Event<> _spellLevelChangedEvent;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
