/*
 * Keeps each added skill in three containers that must stay in step: a map by kind that turns away
 * duplicates, a map by category, and a plain list in order of addition. The first addition after
 * construction or after a restart also subscribes to RoundRequestRestart. The handler empties all
 * three containers and unsubscribes, so an idle manager holds no subscription.
 */
#include "game/Skills/SelectedSkillsManager.h"

#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utility/EnumMembers.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

SelectedSkillsManager::SelectedSkillsManager(std::shared_ptr<GlobalGameEventBus> eventBus)
    : _eventBus(std::move(eventBus)) {
    if (!_eventBus) {
        throw Utility::ArgumentNullError("eventBus");
    }
}

SelectedSkillsManager::~SelectedSkillsManager() {
    // The bus was given a raw this, so a subscription still standing here would leave it pointing
    // at a destroyed object.
    if (_isSub) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                                   &SelectedSkillsManager::OnRoundRequestRestart);
    }
}

void SelectedSkillsManager::AddSkill(std::shared_ptr<ISkill> skill) {
    if (!skill || !skill->SkillConfig()) {
        throw Utility::ArgumentNullError("skill");
    }
    const SkillType kind = skill->SkillConfig()->SkillType();
    // Checked before any container changes, so a rejected skill leaves all three as they were.
    if (_skillMap.contains(kind)) {
        throw std::invalid_argument(
            fmt::format("A skill of the kind {} is in play already", Utility::EnumText(kind)));
    }
    _skillMap.emplace(kind, skill);
    _categoryMap[skill->SkillConfig()->SpellCategoryType()].push_back(skill);
    _skills.push_back(skill);
    if (!_isSub) {
        _eventBus->SubscribeTo(GameEvent::RoundRequestRestart, this,
                               &SelectedSkillsManager::OnRoundRequestRestart);
        _isSub = true;
    }
    // Comes last so that listeners already find the skill through the getters.
    _addedNewSkill.Invoke(*skill);
}

void SelectedSkillsManager::AddSkill(const Brimholds::Data::SkillUpgradeCardConfig& cardConfig) {
    AddSkill(cardConfig.PickedSkill());
}

bool SelectedSkillsManager::IsSkillSelected(SkillType spellType) const {
    return _skillMap.contains(spellType);
}

std::shared_ptr<ISkill> SelectedSkillsManager::GetSpellByType(SkillType spellType) const {
    const auto found = _skillMap.find(spellType);
    return found != _skillMap.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<ISkill>> SelectedSkillsManager::GetSpellByType(
    SkillCategoryType spellCategoryType) const {
    const auto found = _categoryMap.find(spellCategoryType);
    // Hands out a copy, so the caller's list outlives a restart that clears the map.
    return found != _categoryMap.end() ? found->second : std::vector<std::shared_ptr<ISkill>>{};
}

void SelectedSkillsManager::OnRoundRequestRestart(GameEvent /*e*/, const std::any& /*param*/) {
    _skills.clear();
    _skillMap.clear();
    _categoryMap.clear();
    _eventBus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                               &SelectedSkillsManager::OnRoundRequestRestart);
    // Lets the next AddSkill subscribe again; left true, later restarts would not reach this
    // object.
    _isSub = false;
}

}  // namespace Vesk::Vesk_Brimholds::Skills
