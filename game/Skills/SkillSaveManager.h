#pragma once
// Keeps the player's skills in the save file's "Spells_key" record. Every load validates the
// record against the skill collection (see SkillsSaveRepository).

#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Skills/ISkillSaver.h"

#include <memory>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillSaveManager final : public ISkillSaver {
public:
    // Throws ArgumentNullError naming "skillsSaveRepository" when it is missing.
    explicit SkillSaveManager(
        std::shared_ptr<Brimholds::Saves::Repositories::SkillsSaveRepository> skillsSaveRepository);

    // The record's skills, in record order.
    [[nodiscard]] std::vector<SkillSaveData> LoadSkills() override;

    // Replaces the record's skills, keeping its version as loaded.
    void SaveSkills(const std::vector<SkillSaveData>& spells) override;

private:
    std::shared_ptr<Brimholds::Saves::Repositories::SkillsSaveRepository> _skillsSaveRepository;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
