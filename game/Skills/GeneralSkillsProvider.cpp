/*
 * Reacts to each skill reported by AddedNewSkill by branching on its config's type. One-off
 * effects go straight to the players container, the reward manager or the tower; AutoRepairBase
 * instead subscribes a handler that repeats its heal on wave events. Both heals end in
 * HealPlayerTower, which works out the amount and spawns the effect. The restart event runs
 * ResetValues, which undoes the reward multiplier and the wave subscription.
 */
#include "game/Skills/GeneralSkillsProvider.h"

#include "game/Players/PlayersContainer.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillConfigs/VfxSkillConfig.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Behavior/UnitEffects.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

namespace {

// Uses the level at the moment of the call: a ratio or multiplier already set keeps its old value,
// while the wave heal, which calls this again each time, follows later level-ups.
float ValueOf(const ISkill& skill) {
    return skill.SkillConfig()->LevelValue(skill.Level());
}

}  // namespace

GeneralSkillsProvider::GeneralSkillsProvider(
    std::shared_ptr<SelectedSkillsManager> selectedSkillsManager,
    engine::Ref<PlayersContainer> charactersContainer,
    std::shared_ptr<RoundReward::RewardManager> rewardManager,
    std::shared_ptr<GlobalGameEventBus> globalGameEventBus, SkillEffectLinks links)
    : _selectedSkillsManager(std::move(selectedSkillsManager)),
      _playersContainer(std::move(charactersContainer)),
      _rewardManager(std::move(rewardManager)),
      _eventBus(std::move(globalGameEventBus)),
      _links(std::move(links)) {
    // charactersContainer has no check here: the places that use it test for null and then do
    // nothing.
    if (!_selectedSkillsManager) {
        throw Utility::ArgumentNullError("selectedSkillsManager");
    }
    if (!_rewardManager) {
        throw Utility::ArgumentNullError("rewardManager");
    }
    if (!_eventBus) {
        throw Utility::ArgumentNullError("globalGameEventBus");
    }
    // Subscribing comes after the checks because a constructor that throws never runs the
    // destructor that would remove these listeners.
    _selectedSkillsManager->AddedNewSkill().AddListener(this,
                                                        &GeneralSkillsProvider::OnSelectedNewSkill);
    _eventBus->SubscribeTo(GameEvent::RoundRequestRestart, this,
                           &GeneralSkillsProvider::ResetValues);
}

GeneralSkillsProvider::~GeneralSkillsProvider() {
    _selectedSkillsManager->AddedNewSkill().RemoveListener(
        this, &GeneralSkillsProvider::OnSelectedNewSkill);
    _eventBus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                               &GeneralSkillsProvider::ResetValues);
    // Runs even if AutoRepairBase was never chosen, so the bus has to accept the removal of a
    // handler that is not registered.
    _eventBus->UnsubscribeFrom(GameEvent::RoundEnemyWaveReady, this,
                               &GeneralSkillsProvider::AutoRestoreBase);
}

void GeneralSkillsProvider::OnSelectedNewSkill(ISkill& skill) {
    switch (skill.SkillConfig()->SkillType()) {
        case SkillType::XpBoost:
            ApplySkillXpBoostAllUnits(skill);
            break;
        case SkillType::RestoreBase:
            ApplyRestoreBase(skill);
            break;
        case SkillType::HandOfMidas:
            ApplyHandOfMidas(skill);
            break;
        case SkillType::AutoRepairBase:
            // Choosing the skill heals nothing by itself; the first heal can come with the next
            // wave event.
            _eventBus->SubscribeTo(GameEvent::RoundEnemyWaveReady, this,
                                   &GeneralSkillsProvider::AutoRestoreBase);
            break;
        case SkillType::Blacksmith:
        case SkillType::Damage:
        case SkillType::SpeedMove:
        case SkillType::Adrenaline:
            // Read, as every General skill's value is; they change nothing.
            (void)ValueOf(skill);
            break;
        default:
            break;
    }
}

void GeneralSkillsProvider::AutoRestoreBase(GameEvent /*e*/, const std::any& /*param*/) {
    const std::shared_ptr<ISkill> skill =
        _selectedSkillsManager->GetSpellByType(SkillType::AutoRepairBase);
    const PlayersContainer* players = _playersContainer.Get();
    const MainTower* tower = players != nullptr ? players->PlayerTower().Get() : nullptr;
    const IHealth* health = tower != nullptr ? tower->Health().Get() : nullptr;
    // A tower at full health returns here, so neither the heal nor its effect is triggered.
    // ApplyRestoreBase has no such test and spawns its effect at full health too.
    if (!skill || health == nullptr || health->CurrentHealth() == health->InitialHealth()) {
        return;
    }
    const float value = ValueOf(*skill);
    if (const auto* config =
            dynamic_cast<const AutoRepairBaseSkillConfig*>(skill->SkillConfig().get())) {
        HealPlayerTower(value, config->Vfx());
    }
}

void GeneralSkillsProvider::ResetValues(GameEvent /*e*/, const std::any& /*param*/) {
    _rewardManager->SetModifier(1.0f);
    _eventBus->UnsubscribeFrom(GameEvent::RoundEnemyWaveReady, this,
                               &GeneralSkillsProvider::AutoRestoreBase);
}

void GeneralSkillsProvider::ApplySkillXpBoostAllUnits(const ISkill& skill) const {
    if (PlayersContainer* players = _playersContainer.Get()) {
        players->SetRatio(1.0f + ValueOf(skill) * 0.01f);
    }
}

void GeneralSkillsProvider::ApplyRestoreBase(const ISkill& skill) const {
    // Read before the cast, so a level without a value throws whatever the config's class.
    const float value = ValueOf(skill);
    if (const auto* config =
            dynamic_cast<const RestoreBaseSkillConfig*>(skill.SkillConfig().get())) {
        HealPlayerTower(value, config->Vfx());
    }
}

void GeneralSkillsProvider::ApplyHandOfMidas(const ISkill& skill) const {
    // Built from 1, not from the multiplier in force: a level value of 50 passes 1.5.
    _rewardManager->SetModifier(1.0f + ValueOf(skill) * 0.01f);
}

void GeneralSkillsProvider::HealPlayerTower(float percent, const std::string& vfx) const {
    const PlayersContainer* players = _playersContainer.Get();
    MainTower* tower = players != nullptr ? players->PlayerTower().Get() : nullptr;
    IHealth* health = tower != nullptr ? tower->Health().Get() : nullptr;
    if (health == nullptr) {
        return;
    }
    // The base is initial health, not current: a percent of 20 on an initial 400 asks for 80.
    health->Increase(percent * 0.01f * health->InitialHealth());
    UnitEffects::SpawnPooled(_links.EffectOf(vfx), tower->GetTransform().Position());
}

}  // namespace Vesk::Vesk_Brimholds::Skills
