/*
 * Keeps the player's profile on top of the save repositories: level and unit questions go to the
 * general manager, era questions to the threshold manager, while the tutorial step, the speed
 * index and the two timers are bare values under keys of their own. Construction checks the
 * dependencies, runs Load and then the deferred actions, in that order. The step and the speed
 * index are read once into memory and served from there, whereas a timer is read from its key at
 * each question.
 */
#include "game/Data/PlayerSave.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "game/Saves/Data/RecordReader.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Utility/ArgumentNullError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace Vesk::Brimholds::Data {

namespace {

// Serves the shared pointers and the clock function alike, since both test false when empty.
template <class T>
void RequireArgument(const T& argument, const char* name) {
    if (!argument) {
        throw Utility::ArgumentNullError(name);
    }
}

// The key of a timer type's stored time; nothing for a type without a timer.
std::optional<std::string_view> TimerKey(TimerType type) {
    // None, or a number outside the enum, falls out of the switch and gives nothing, so each
    // caller has to handle a type without a key.
    switch (type) {
        case TimerType::RewardGems:
            return PlayerSave::kRewardGemsTimerKey;
        case TimerType::RewardSkill:
            return PlayerSave::kRewardSkillTimerKey;
        case TimerType::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

PlayerSave::PlayerSave(
    std::shared_ptr<GeneralManager> generalManager,
    std::shared_ptr<const ThresholdEvolutionsManager> thresholdEvolutionsManager,
    std::shared_ptr<Saves::Repositories::CurrencySaveRepository> currencySaveRepository,
    std::shared_ptr<Vesk_Brimholds::Skills::SkillSaveManager> skillSaveManager,
    std::shared_ptr<Saves::Repositories::SkillBuyCountSaveRepository> skillBuyCountSaveRepository,
    std::shared_ptr<DeferredActionManager> deferredActionManager,
    std::shared_ptr<Saves::Repositories::TowerUpgradeSaveRepository> towerUpgradeSaveRepository,
    std::shared_ptr<SaveRepositoryManager> saveRepositoryManager, LocalClock localClock)
    : _generalManager(std::move(generalManager)),
      _thresholdEvolutionsManager(std::move(thresholdEvolutionsManager)),
      _currencySaveRepository(std::move(currencySaveRepository)),
      _skillSaveManager(std::move(skillSaveManager)),
      _skillBuyCountSaveRepository(std::move(skillBuyCountSaveRepository)),
      _deferredActionManager(std::move(deferredActionManager)),
      _towerUpgradeSaveRepository(std::move(towerUpgradeSaveRepository)),
      _saveRepositoryManager(std::move(saveRepositoryManager)),
      _localClock(std::move(localClock)) {
    // The checks test the members, because the parameters have been moved from by now. They must
    // come before Load, which dereferences several of them, and their order decides which name is
    // thrown when more than one is missing.
    RequireArgument(_generalManager, "generalManager");
    RequireArgument(_thresholdEvolutionsManager, "thresholdEvolutionsManager");
    RequireArgument(_currencySaveRepository, "currencySaveRepository");
    RequireArgument(_skillSaveManager, "skillSaveManager");
    RequireArgument(_skillBuyCountSaveRepository, "skillBuyCountSaveRepository");
    RequireArgument(_deferredActionManager, "deferredActionManager");
    RequireArgument(_towerUpgradeSaveRepository, "towerUpgradeSaveRepository");
    RequireArgument(_saveRepositoryManager, "saveRepositoryManager");
    RequireArgument(_localClock, "localClock");
    Load();
    // Has to follow Load, which ends by writing back copies of records it read earlier: a deferred
    // change to one of those records made before that would be overwritten.
    _deferredActionManager->InvokeAllAction();
}

std::int32_t PlayerSave::GetCurrentLevel() const {
    return _generalManager->GetCurrentLevel();
}

std::int32_t PlayerSave::GetIndexEnvironmentView() const {
    return _thresholdEvolutionsManager->GetIndexEnvironmentView();
}

std::int32_t PlayerSave::GetIndexEnvironmentView(std::int32_t lvl) const {
    return _thresholdEvolutionsManager->GetIndexEnvironmentView(lvl);
}

std::int32_t PlayerSave::GetCurrentLevelFromEnvironment() const {
    return _thresholdEvolutionsManager->GetCurrentLevelFromEnvironment();
}

std::int32_t PlayerSave::GetThresholdEnvironmentView() const {
    return _thresholdEvolutionsManager->GetThresholdEnvironmentView();
}

std::int32_t PlayerSave::GetThresholdEnvironmentView(std::int32_t index) const {
    return _thresholdEvolutionsManager->GetThresholdEnvironmentView(index);
}

// Goes from level to era index to name: level 30 is in era 3, which gives "MODERN". The view
// points at a string literal, so it outlives this object.
std::string_view PlayerSave::GetNameEnvironmentView() const {
    return GetNameEnvironmentView(GetIndexEnvironmentView());
}

std::string_view PlayerSave::GetNameEnvironmentView(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _stages.size()) {
        throw std::out_of_range("Era name index " + std::to_string(index) + " is outside the " +
                                std::to_string(_stages.size()) + " names");
    }
    return _stages[static_cast<std::size_t>(index)];
}

std::int32_t PlayerSave::GetUnitLevel(std::int32_t id) const {
    return _generalManager->GetUnitLevel(id);
}

float PlayerSave::GetRewardTimer(TimerType type) const {
    using Seconds = std::chrono::duration<float>;
    // The clock is read once, so the result is measured from a single moment. With 12:00:30 stored
    // and 12:00:00 now the answer is 30; ten seconds after the stored time it is -10.
    const LocalDateTime now = _localClock();
    const std::optional<std::string_view> key = TimerKey(type);
    if (!key) {
        const LocalDateTime zero{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};
        return std::chrono::duration_cast<Seconds>(zero - now).count();
    }
    // Not reported here, because Load has already logged a damaged timer and this method may be
    // asked again and again.
    const std::optional<LocalDateTime> stored = ReadStoredTime(*key, false);
    if (!stored) {
        return 0.0f;
    }
    return std::chrono::duration_cast<Seconds>(*stored - now).count();
}

void PlayerSave::SetCurrentLevel(std::int32_t lvl) {
    _generalManager->SetCurrentLevel(lvl);
}

void PlayerSave::AddUnitLevel(std::int32_t id) {
    _generalManager->AddUnitLevel(id);
}

// Memory and file change together, so GetCurrentStepTutorial agrees with what the next start will
// load.
void PlayerSave::SetTutorialStep(std::int32_t step) {
    _currentStepSaveIndex = step;
    _saveRepositoryManager->Save(kCurrentStepSaveKey, _currentStepSaveIndex);
}

void PlayerSave::SetCurrentIndexSpeedMultiplier(std::int32_t index) {
    _indexSpeedMultiplier = index;
    _saveRepositoryManager->Save(kIndexSpeedMultiplierKey, _indexSpeedMultiplier);
}

void PlayerSave::SetRewardGemsTimer(LocalDateTime time, TimerType type) {
    // The time is stored as the text that ReadStoredTime parses back, under the key TimerKey
    // picks; despite the method's name that includes the skill timer.
    if (const std::optional<std::string_view> key = TimerKey(type)) {
        _saveRepositoryManager->Save(*key, FormatLocalDateTime(time));
    }
}

void PlayerSave::ResetSave() {
    _saveRepositoryManager->DeleteKey(Saves::Repositories::GeneralSaveRepository::kKey);
}

void PlayerSave::InvokeDeferredActions() {
    _deferredActionManager->InvokeAllAction();
}

// Reads all five records before it writes the first one back. A record that throws while loading
// therefore leaves the other four as they were in the file.
void PlayerSave::Load() {
    // An absent or unreadable value becomes 0 in memory, and that 0 is not written here; the key
    // changes when its setter runs.
    _currentStepSaveIndex = ReadStoredCount(kCurrentStepSaveKey).value_or(0);
    _indexSpeedMultiplier = ReadStoredCount(kIndexSpeedMultiplierKey).value_or(0);
    // Read for the warning alone: the times are dropped, and GetRewardTimer reads them again when
    // asked.
    for (const std::string_view timerKey : {kRewardGemsTimerKey, kRewardSkillTimerKey}) {
        (void)ReadStoredTime(timerKey, true);
    }
    _generalManager->Load();
    const Saves::Data::CurrencySaveData currency = _currencySaveRepository->Load();
    const Saves::Data::SkillBuyCountSaveData skillBuyCount = _skillBuyCountSaveRepository->Load();
    const std::vector<Vesk_Brimholds::Skills::SkillSaveData> skills =
        _skillSaveManager->LoadSkills();
    const Saves::Data::TowerUpgradeSaveData towerUpgrades = _towerUpgradeSaveRepository->Load();

    // The general manager saves the state it holds itself, while the other four are handed the
    // copies loaded above.
    _generalManager->Save();
    _currencySaveRepository->Save(currency);
    _skillBuyCountSaveRepository->Save(skillBuyCount);
    _skillSaveManager->SaveSkills(skills);
    _towerUpgradeSaveRepository->Save(towerUpgrades);
}

// Problems from either source, a repair made by ReadWholeNumber or a SaveError caught here, end up
// in the same repairs list. Other exception types pass through to the constructor's caller.
std::optional<std::int32_t> PlayerSave::ReadStoredCount(std::string_view key) const {
    if (!_saveRepositoryManager->KeyExists(key)) {
        return std::nullopt;
    }
    Saves::Data::RecordRepairs repairs;
    std::optional<std::int32_t> count;
    try {
        count = Saves::Data::ReadWholeNumber(_saveRepositoryManager->Load<nlohmann::json>(key),
                                             fmt::format("Save key \"{}\"", key),
                                             Saves::Data::kCountRange, repairs);
    } catch (const engine::SaveError& error) {
        repairs.Add(fmt::format("Save key \"{}\"", key),
                    fmt::format("is unreadable ({}); read as absent", error.what()));
    }
    // The stored value is set aside now because the next SetTutorialStep or
    // SetCurrentIndexSpeedMultiplier writes over its key.
    if (repairs.Count() > 0) {
        _saveRepositoryManager->KeepAside(key);
    }
    return count;
}

// Loads the value as JSON first, so that a wrong type can be told from a read failure in the
// message. Catching std::exception keeps a damaged timer from stopping the whole profile from
// loading.
std::optional<LocalDateTime> PlayerSave::ReadStoredTime(std::string_view key,
                                                        bool reportUnreadable) const {
    if (!_saveRepositoryManager->KeyExists(key)) {
        return std::nullopt;
    }
    std::string problem;
    try {
        const auto value = _saveRepositoryManager->Load<nlohmann::json>(key);
        if (value.is_string()) {
            if (auto time = ParseLocalDateTime(value.get<std::string>())) {
                return time;
            }
        }
        // Reached both by a value that is not a string, such as 12, and by a string that
        // ParseLocalDateTime rejects.
        problem = fmt::format("holds {}, not a date-time", engine::JsonPreview(value));
    } catch (const std::exception& error) {
        problem = fmt::format("is unreadable ({})", error.what());
    }
    if (reportUnreadable) {
        engine::Log::Warning("Save key \"{}\" {}; the timer reads as not set", key, problem);
    }
    return std::nullopt;
}

}  // namespace Vesk::Brimholds::Data
