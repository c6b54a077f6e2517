#pragma once
// The registry of the game scene's skills, one per config of the collection, kept in creation
// order (the order of every listing) and found by id or by kind. No skill is ever removed.

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillConfigBase.h"
#include "game/Skills/SkillType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillManager {
public:
    SkillManager() = default;

    // Each in order; stops at the first that fails, the earlier ones staying registered.
    void AddSpell(const std::vector<std::shared_ptr<ISkill>>& spells);
    // Throws Utility::ArgumentNullError naming "spell" for none, and std::invalid_argument naming
    // an id already registered; either way the registry is unchanged.
    void AddSpell(std::shared_ptr<ISkill> spell);

    [[nodiscard]] std::vector<std::shared_ptr<ISkill>> GetAllSpell() const { return _spells; }
    [[nodiscard]] bool HasSkill(const std::string& id) const;
    [[nodiscard]] bool HasSkill(const SkillConfigBase& skillConfig) const;
    // Throws std::out_of_range naming an id not registered.
    [[nodiscard]] const std::shared_ptr<ISkill>& GetSkillById(const std::string& id) const;
    // The first of that kind in creation order; throws std::out_of_range naming a kind not
    // registered.
    [[nodiscard]] const std::shared_ptr<ISkill>& GetSpellByType(SkillType spellType) const;
    // The skills below the highest level, in creation order.
    [[nodiscard]] std::vector<std::shared_ptr<ISkill>> GetAllSpellWithoutLevelMax() const;

    // Nothing raises it yet.
    [[nodiscard]] engine::Event<>& SelectedSpellChangedEvent() {
        return _selectedSpellChangedEvent;
    }

private:
    std::vector<std::shared_ptr<ISkill>> _spells;
    std::map<std::string, std::shared_ptr<ISkill>> _spellsMap;
    engine::Event<> _selectedSpellChangedEvent;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
