#pragma once
// The whole-battle effects of the General skills, applied when one is put in play: XpBoost raises
// the kill-gold ratio (which the sides reset when the round ends), RestoreBase heals the player's
// tower once, HandOfMidas raises the end-of-battle reward's multiplier, AutoRepairBase heals the
// tower after every enemy wave. Blacksmith, Damage, SpeedMove and Adrenaline read their value and
// change nothing. A restart request sets the reward multiplier back to 1 and ends the wave heals.
// v is the skill's level value when it is used, as a percentage.

#include "engine/core/Ref.h"
#include "game/Skills/ISkill.h"
#include "game/Unit/Behavior/SkillEffectLinks.h"
#include "game/Utils/GameEvent.h"

#include <any>
#include <memory>
#include <string>

namespace Vesk {
class GlobalGameEventBus;
class PlayersContainer;
}  // namespace Vesk

namespace Vesk::Vesk_Brimholds::RoundReward {
class RewardManager;
}

namespace Vesk::Vesk_Brimholds::Skills {

class SelectedSkillsManager;

class GeneralSkillsProvider {
public:
    // Listens to the skills put in play and to restart requests at once. links gives the
    // configs' heal effects. Throws Utility::ArgumentNullError naming a missing service.
    GeneralSkillsProvider(std::shared_ptr<SelectedSkillsManager> selectedSkillsManager,
                          engine::Ref<PlayersContainer> charactersContainer,
                          std::shared_ptr<RoundReward::RewardManager> rewardManager,
                          std::shared_ptr<GlobalGameEventBus> globalGameEventBus,
                          SkillEffectLinks links);
    // Stops listening to all three.
    ~GeneralSkillsProvider();
    GeneralSkillsProvider(const GeneralSkillsProvider&) = delete;
    GeneralSkillsProvider& operator=(const GeneralSkillsProvider&) = delete;

    // Throws std::out_of_range, from the level value, for a General skill without a value at its
    // level.
    void OnSelectedNewSkill(ISkill& skill);
    // After each enemy wave while AutoRepairBase is in play: a damaged player tower heals v % of
    // its initial health, with the config's effect at the tower.
    void AutoRestoreBase(GameEvent e, const std::any& param);
    void ResetValues(GameEvent e, const std::any& param);

private:
    void ApplySkillXpBoostAllUnits(const ISkill& skill) const;
    void ApplyRestoreBase(const ISkill& skill) const;
    void ApplyHandOfMidas(const ISkill& skill) const;
    // The player's tower healed percent % of its initial health (up to it), with the effect of
    // the id from the pool at the tower.
    void HealPlayerTower(float percent, const std::string& vfx) const;

    std::shared_ptr<SelectedSkillsManager> _selectedSkillsManager;
    engine::Ref<PlayersContainer> _playersContainer;
    std::shared_ptr<RoundReward::RewardManager> _rewardManager;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    SkillEffectLinks _links;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
