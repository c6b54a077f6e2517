/*
 * Registers skills in two containers that must hold the same set: a map for lookup by id and a
 * list that keeps the order of adding. AddSpell fills both, and the queries read whichever fits.
 */
#include "game/Skills/SkillManager.h"

#include "game/Utility/ArgumentNullError.h"
#include "game/Utility/EnumMembers.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

// Not all or nothing: with ids a, b, a the third throws and the first two stay registered.
void SkillManager::AddSpell(const std::vector<std::shared_ptr<ISkill>>& spells) {
    for (const std::shared_ptr<ISkill>& spell : spells) {
        AddSpell(spell);
    }
}

void SkillManager::AddSpell(std::shared_ptr<ISkill> spell) {
    if (!spell) {
        throw Utility::ArgumentNullError("spell");
    }
    // Checked before any change, because emplace ignores a taken key and the list would still gain
    // the duplicate.
    if (_spellsMap.contains(spell->UId())) {
        throw std::invalid_argument(
            fmt::format("A skill with the id \"{}\" is registered already", spell->UId()));
    }
    // The map copies the pointer first; moving it into the list earlier would leave spell null
    // here.
    _spellsMap.emplace(spell->UId(), spell);
    _spells.push_back(std::move(spell));
}

bool SkillManager::HasSkill(const std::string& id) const {
    return _spellsMap.contains(id);
}

bool SkillManager::HasSkill(const SkillConfigBase& skillConfig) const {
    return HasSkill(skillConfig.UId());
}

const std::shared_ptr<ISkill>& SkillManager::GetSkillById(const std::string& id) const {
    const auto found = _spellsMap.find(id);
    if (found == _spellsMap.end()) {
        throw std::out_of_range(fmt::format("No skill has the id \"{}\"", id));
    }
    return found->second;
}

// Scans in order of adding, so the earliest of several matches wins, and skills without a config
// are skipped. The reference points into _spells; copy the pointer to keep it past later
// additions.
const std::shared_ptr<ISkill>& SkillManager::GetSpellByType(SkillType spellType) const {
    for (const std::shared_ptr<ISkill>& spell : _spells) {
        if (spell->SkillConfig() && spell->SkillConfig()->SkillType() == spellType) {
            return spell;
        }
    }
    throw std::out_of_range(
        fmt::format("No skill is of the kind {}", Utility::EnumText(spellType)));
}

std::vector<std::shared_ptr<ISkill>> SkillManager::GetAllSpellWithoutLevelMax() const {
    std::vector<std::shared_ptr<ISkill>> below;
    for (const std::shared_ptr<ISkill>& spell : _spells) {
        // A skill exactly at kMaxLevel is left out.
        if (spell->Level() < SkillConfigBase::kMaxLevel) {
            below.push_back(spell);
        }
    }
    return below;
}

}  // namespace Vesk::Vesk_Brimholds::Skills
