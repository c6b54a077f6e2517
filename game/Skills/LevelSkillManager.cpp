/*
 * Keeps a map of levels by skill id beside the skills record. A raise goes to the skill object
 * first; the map then copies the level the skill reports, and SaveLevels writes the map into the
 * record. Listeners are told last, once the save is done.
 */
#include "game/Skills/LevelSkillManager.h"

#include "game/Utility/ArgumentNullError.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

LevelSkillManager::LevelSkillManager(std::shared_ptr<ISkillSaver> spellSaver)
    : _spellSaver(std::move(spellSaver)) {
    if (!_spellSaver) {
        throw Utility::ArgumentNullError("spellSaver");
    }
}

int LevelSkillManager::GetLevel(const std::string& id) {
    const std::map<std::string, int>& levels = Levels();
    const auto found = levels.find(id);
    return found != levels.end() ? found->second : 0;
}

void LevelSkillManager::IncreaseLevel(ISkill& spell) {
    if (!spell.IsOpen()) {
        return;
    }
    std::map<std::string, int>& levels = Levels();
    // A skill that joined the record after the map was loaded gets its entry here. SaveLevels
    // needs it, as it throws for a saved id missing from the map.
    levels.try_emplace(spell.UId(), spell.Level());
    spell.IncreaseLevel();
    levels[spell.UId()] = spell.Level();
    SaveLevels();
    _spellLevelChangedEvent.Invoke();
}

std::map<std::string, int>& LevelSkillManager::Levels() {
    if (!_spellLevel) {
        std::map<std::string, int> levels;
        for (const SkillSaveData& saved : _spellSaver->LoadSkills()) {
            if (!levels.try_emplace(saved.ID, saved.Level).second) {
                throw std::invalid_argument(
                    fmt::format("The skills record holds the id \"{}\" twice", saved.ID));
            }
        }
        // Cached only once complete, so a duplicate id leaves nothing behind and the next call
        // reads the record again.
        _spellLevel = std::move(levels);
    }
    return *_spellLevel;
}

// Updates only entries the record already has; a skill absent from it is not added.
void LevelSkillManager::SaveLevels() {
    std::vector<SkillSaveData> saved = _spellSaver->LoadSkills();
    const std::map<std::string, int>& levels = Levels();
    for (SkillSaveData& entry : saved) {
        const auto found = levels.find(entry.ID);
        if (found == levels.end()) {
            throw std::out_of_range(
                fmt::format("The skill levels hold no entry for the saved id \"{}\"", entry.ID));
        }
        entry.Level = found->second;
    }
    _spellSaver->SaveSkills(saved);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
