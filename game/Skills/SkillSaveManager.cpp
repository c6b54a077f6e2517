/*
 * Reads and writes the skill list through the repository, which holds the whole record. Nothing is
 * cached here, so each call starts from a fresh load.
 */
#include "game/Skills/SkillSaveManager.h"

#include "game/Utility/ArgumentNullError.h"

namespace Vesk::Vesk_Brimholds::Skills {

SkillSaveManager::SkillSaveManager(
    std::shared_ptr<Brimholds::Saves::Repositories::SkillsSaveRepository> skillsSaveRepository)
    : _skillsSaveRepository(std::move(skillsSaveRepository)) {
    if (!_skillsSaveRepository) {
        throw Utility::ArgumentNullError("skillsSaveRepository");
    }
}

std::vector<SkillSaveData> SkillSaveManager::LoadSkills() {
    return _skillsSaveRepository->Load().Skills;
}

void SkillSaveManager::SaveSkills(const std::vector<SkillSaveData>& spells) {
    // Loading first keeps the record's other fields; saving a newly built record would reset them
    // to their defaults.
    Brimholds::Data::SkillsSaveData record = _skillsSaveRepository->Load();
    record.Skills = spells;
    _skillsSaveRepository->Save(record);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
