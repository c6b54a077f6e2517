#pragma once
// The skills in play in the current battle, at most one per kind, in the order they were added.
// Each addition is announced (the General effects, the battle screen and the towers listen); a
// restart request empties them. Units already on the field keep what the skills gave them.

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillCategoryType.h"
#include "game/Skills/SkillType.h"
#include "game/Tower/ISelectedSkills.h"
#include "game/Utils/GameEvent.h"

#include <any>
#include <map>
#include <memory>
#include <vector>

namespace Vesk {
class GlobalGameEventBus;
}
namespace Vesk::Brimholds::Data {
class SkillUpgradeCardConfig;
}

namespace Vesk::Vesk_Brimholds::Skills {

class SelectedSkillsManager final : public ISelectedSkills {
public:
    // Throws Utility::ArgumentNullError naming "eventBus" when it is missing.
    explicit SelectedSkillsManager(std::shared_ptr<GlobalGameEventBus> eventBus);
    ~SelectedSkillsManager() override;
    SelectedSkillsManager(const SelectedSkillsManager&) = delete;
    SelectedSkillsManager& operator=(const SelectedSkillsManager&) = delete;

    // Puts skill in play and listens for the next restart request before announcing it, so a
    // failing listener leaves the restart in place. Throws Utility::ArgumentNullError naming
    // "skill" for none, and std::invalid_argument naming a kind already in play (that one stays).
    void AddSkill(std::shared_ptr<ISkill> skill);
    // The level-up card's skill.
    void AddSkill(const Brimholds::Data::SkillUpgradeCardConfig& cardConfig);

    [[nodiscard]] const std::vector<std::shared_ptr<ISkill>>& GetAll() const override {
        return _skills;
    }
    [[nodiscard]] bool IsSkillSelected(SkillType spellType) const;
    // Null when no skill of that kind is in play.
    [[nodiscard]] std::shared_ptr<ISkill> GetSpellByType(SkillType spellType) const;
    // That category's skills in the order added; empty when there are none.
    [[nodiscard]] std::vector<std::shared_ptr<ISkill>> GetSpellByType(
        SkillCategoryType spellCategoryType) const;
    [[nodiscard]] int GetCountActiveSkills() const { return static_cast<int>(_skills.size()); }
    [[nodiscard]] bool IsListeningForRestart() const { return _isSub; }

    [[nodiscard]] engine::Event<ISkill&>& AddedNewSkill() override { return _addedNewSkill; }

private:
    void OnRoundRequestRestart(GameEvent e, const std::any& param);

    std::shared_ptr<GlobalGameEventBus> _eventBus;
    std::vector<std::shared_ptr<ISkill>> _skills;
    std::map<SkillType, std::shared_ptr<ISkill>> _skillMap;
    std::map<SkillCategoryType, std::vector<std::shared_ptr<ISkill>>> _categoryMap;
    bool _isSub = false;
    engine::Event<ISkill&> _addedNewSkill;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
