/*
 * Tracks owned skills as a list of ids and handles both the first and the repeated pick of a
 * skill. A first pick opens the skill, records it and raises its level; a repeat only raises the
 * level. Levels are left to LevelSkillManager, which updates saved entries of its own accord, so
 * the order of steps in AddOpenSkill matters.
 */
#include "game/Skills/OpenSkillManager.h"

#include "game/Skills/SkillManager.h"
#include "game/Utility/ArgumentNullError.h"

#include <algorithm>
#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

OpenSkillManager::OpenSkillManager(std::shared_ptr<ISkillSaver> openSpellSaver,
                                   std::shared_ptr<LevelSkillManager> levelSpellManager,
                                   std::shared_ptr<SkillManager> spellManager)
    : _spellSaver(std::move(openSpellSaver)),
      _levelSkillManager(std::move(levelSpellManager)),
      _spellManager(std::move(spellManager)) {
    if (!_spellSaver) {
        throw Utility::ArgumentNullError("openSpellSaver");
    }
    if (!_levelSkillManager) {
        throw Utility::ArgumentNullError("levelSpellManager");
    }
    if (!_spellManager) {
        throw Utility::ArgumentNullError("spellManager");
    }
}

bool OpenSkillManager::HasOpenSkill(const std::string& id) {
    const std::vector<std::string>& open = OpenSkills();
    return std::find(open.begin(), open.end(), id) != open.end();
}

bool OpenSkillManager::HasOpenSkill(const SkillConfigBase& skillConfig) {
    return HasOpenSkill(skillConfig.UId());
}

// This is the live list, not a copy: AddOpenSkill can grow it and invalidate iterators the caller
// holds.
const std::vector<std::string>& OpenSkillManager::GetOpenSkillList() {
    return OpenSkills();
}

std::vector<std::shared_ptr<ISkill>> OpenSkillManager::GetOpenSkills() {
    std::vector<std::shared_ptr<ISkill>> skills;
    for (const std::string& id : OpenSkills()) {
        skills.push_back(_spellManager->GetSkillById(id));
    }
    return skills;
}

void OpenSkillManager::AddOpenSkill(ISkill& skill) {
    if (HasOpenSkill(skill.UId())) {
        _levelSkillManager->IncreaseLevel(skill);
        return;
    }
    // IncreaseLevel ignores a closed skill, and its save only updates entries already in the
    // record, so opening and saving must come first. The event below marks a new skill; a repeat
    // pick returns above without raising it.
    skill.Open();
    OpenSkills().push_back(skill.UId());
    SaveOpenSkills();
    _levelSkillManager->IncreaseLevel(skill);
    _openSkillChangedEvent.Invoke();
}

std::vector<std::string>& OpenSkillManager::OpenSkills() {
    if (!_openSkills) {
        std::vector<std::string> open;
        for (const SkillSaveData& saved : _spellSaver->LoadSkills()) {
            // Being in the record is what counts as owned; the entry's IsOpen is not consulted.
            open.push_back(saved.ID);
        }
        _openSkills = std::move(open);
    }
    return *_openSkills;
}

void OpenSkillManager::SaveOpenSkills() {
    const std::vector<SkillSaveData> saved = _spellSaver->LoadSkills();
    std::vector<SkillSaveData> rebuilt;
    // Entries are rebuilt in list order and keep their stored level. A new id is written with
    // level 0, which the IncreaseLevel call in AddOpenSkill then replaces.
    for (const std::string& id : OpenSkills()) {
        bool found = false;
        for (const SkillSaveData& entry : saved) {
            if (entry.ID == id) {
                rebuilt.push_back({.ID = entry.ID, .IsOpen = true, .Level = entry.Level});
                found = true;
            }
        }
        if (!found) {
            rebuilt.push_back({.ID = id, .IsOpen = true, .Level = 0});
        }
    }
    _spellSaver->SaveSkills(rebuilt);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
