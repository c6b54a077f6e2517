#pragma once
// The player's profile as the rest of the game sees it: the level (counted from 0), its era and
// the era's name, unit levels, the tutorial step, the battle-speed step and two reward timers.
// Constructing it loads the progress records, writes them straight back (so defaults and
// migrations reach the file) and then runs the refunds that loading deferred. Every change is
// saved at once.

#include "game/Data/GeneralManager.h"
#include "game/Data/LocalDateTime.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/Data/TimerType.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/TowerUpgradeSaveRepository.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/Skills/SkillSaveManager.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Vesk::Brimholds::Data {

class PlayerSave {
public:
    static constexpr std::string_view kCurrentStepSaveKey = "CurrentStepSave";
    static constexpr std::string_view kIndexSpeedMultiplierKey = "KeyIndexSpeedGameMultiplier";
    static constexpr std::string_view kRewardGemsTimerKey = "RewardGemsTimer";
    static constexpr std::string_view kRewardSkillTimerKey = "RewardSkillTimer";

    // Throws ArgumentNullError naming the first missing parameter. Then loads and re-saves the
    // records; a record newer than this build throws std::out_of_range "The current save version
    // exceeds the data structure version" before anything is written.
    PlayerSave(
        std::shared_ptr<GeneralManager> generalManager,
        std::shared_ptr<const ThresholdEvolutionsManager> thresholdEvolutionsManager,
        std::shared_ptr<Saves::Repositories::CurrencySaveRepository> currencySaveRepository,
        std::shared_ptr<Vesk_Brimholds::Skills::SkillSaveManager> skillSaveManager,
        std::shared_ptr<Saves::Repositories::SkillBuyCountSaveRepository>
            skillBuyCountSaveRepository,
        std::shared_ptr<DeferredActionManager> deferredActionManager,
        std::shared_ptr<Saves::Repositories::TowerUpgradeSaveRepository> towerUpgradeSaveRepository,
        std::shared_ptr<SaveRepositoryManager> saveRepositoryManager, LocalClock localClock);

    [[nodiscard]] std::int32_t GetCurrentLevel() const;
    [[nodiscard]] std::int32_t GetIndexEnvironmentView() const;
    [[nodiscard]] std::int32_t GetIndexEnvironmentView(std::int32_t lvl) const;
    [[nodiscard]] std::int32_t GetCurrentLevelFromEnvironment() const;
    [[nodiscard]] std::int32_t GetThresholdEnvironmentView() const;
    // std::out_of_range for an index past the eras.
    [[nodiscard]] std::int32_t GetThresholdEnvironmentView(std::int32_t index) const;
    [[nodiscard]] std::string_view GetNameEnvironmentView() const;
    // std::out_of_range for an index past the six names.
    [[nodiscard]] std::string_view GetNameEnvironmentView(std::int32_t index) const;
    [[nodiscard]] std::int32_t GetUnitLevel(std::int32_t id) const;
    [[nodiscard]] std::int32_t GetCurrentStepTutorial() const { return _currentStepSaveIndex; }
    [[nodiscard]] std::int32_t GetCurrentIndexSpeedMultiplier() const {
        return _indexSpeedMultiplier;
    }
    // Seconds from now to the stored time (negative once it has passed); 0 when the timer was
    // never set. For a type without a timer, the seconds from now back to 0001-01-01.
    [[nodiscard]] float GetRewardTimer(TimerType type) const;

    void SetCurrentLevel(std::int32_t lvl);
    void AddUnitLevel(std::int32_t id);
    void SetTutorialStep(std::int32_t step);
    void SetCurrentIndexSpeedMultiplier(std::int32_t index);
    // Stores the time of a RewardGems or RewardSkill timer; other types do nothing.
    void SetRewardGemsTimer(LocalDateTime time, TimerType type);
    // Deletes the "General" record from the file and nothing else; memory keeps it.
    void ResetSave();
    void InvokeDeferredActions();

private:
    // The load order binds: the bare values, then the five records, then all five written back.
    // Damaged timers are reported here once; reads treat them as not set.
    void Load();
    // A bare whole number of the file moved into the count range; nothing when absent or
    // unreadable. A value that needed either is logged and kept aside.
    [[nodiscard]] std::optional<std::int32_t> ReadStoredCount(std::string_view key) const;
    // A stored timer; nothing when absent or unreadable (logged when asked).
    [[nodiscard]] std::optional<LocalDateTime> ReadStoredTime(std::string_view key,
                                                              bool reportUnreadable) const;

    const std::array<std::string_view, 6> _stages{"ANCIENT WORLD", "EGYPT",   "MEDIEVAL",
                                                  "MODERN",        "VIKINGS", "SAMURAIS"};
    std::int32_t _currentStepSaveIndex = 0;
    std::int32_t _indexSpeedMultiplier = 0;
    std::shared_ptr<GeneralManager> _generalManager;
    std::shared_ptr<const ThresholdEvolutionsManager> _thresholdEvolutionsManager;
    std::shared_ptr<Saves::Repositories::CurrencySaveRepository> _currencySaveRepository;
    std::shared_ptr<Vesk_Brimholds::Skills::SkillSaveManager> _skillSaveManager;
    std::shared_ptr<Saves::Repositories::SkillBuyCountSaveRepository> _skillBuyCountSaveRepository;
    std::shared_ptr<DeferredActionManager> _deferredActionManager;
    std::shared_ptr<Saves::Repositories::TowerUpgradeSaveRepository> _towerUpgradeSaveRepository;
    std::shared_ptr<SaveRepositoryManager> _saveRepositoryManager;
    LocalClock _localClock;
};

}  // namespace Vesk::Brimholds::Data
