/*
 * Gives string-keyed access to the fields of one settings record held in memory. A table links
 * each key to a member pointer, and visiting that pointer picks the field's type for both reading
 * and writing. The record is loaded once, in the constructor; SetParam checks the type, brings the
 * value into range, stores it and then saves the whole record through the repository.
 */
#include "game/GameSettings.h"

#include "engine/core/Log.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utility/InvalidCastError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Vesk {

namespace {

using Brimholds::Data::GameSettingsData;

// The record member behind a key, in the same alternative order as SettingValue.
using Member = std::variant<bool GameSettingsData::*, std::int32_t GameSettingsData::*,
                            float GameSettingsData::*>;

struct Option {
    std::string_view key;
    Member member;
};

// A key without a row here reads as nullopt and its writes change no field. Raise the array size
// together with the rows.
constexpr std::array<Option, 9> kOptions{{
    {GameSettings::kOnSounds, &GameSettingsData::OnSounds},
    {GameSettings::kOnMusic, &GameSettingsData::OnMusic},
    {GameSettings::kOnVibration, &GameSettingsData::OnVibration},
    {GameSettings::kTutorial, &GameSettingsData::Tutorial},
    {GameSettings::kOnHealthbars, &GameSettingsData::OnHealthbars},
    {GameSettings::kOnDamageText, &GameSettingsData::OnDamageText},
    {GameSettings::kDifficultyModifier, &GameSettingsData::DifficultyModifier},
    {GameSettings::kSoundVolume, &GameSettingsData::SoundVolume},
    {GameSettings::kMusicVolume, &GameSettingsData::MusicVolume},
}};

// Looked up by variant index, so the order must stay bool, int, float as in Member and
// SettingValue.
constexpr std::array<std::string_view, 3> kTypeNames{"a bool", "an int", "a float"};

const Option* FindOption(std::string_view key) {
    const auto found = std::ranges::find(kOptions, key, &Option::key);
    return found == kOptions.end() ? nullptr : &*found;
}

// A switch as given; the step moved into its range; a volume moved into [0, 1], a non-finite one
// back to its default. A moved value is logged.
template <class Value>
Value InRange(std::string_view key, Value value) {
    Value kept = value;
    if constexpr (std::is_same_v<Value, std::int32_t>) {
        kept = std::clamp(value, GameSettingsData::kMinDifficultyModifier,
                          GameSettingsData::kMaxDifficultyModifier);
    } else if constexpr (std::is_same_v<Value, float>) {
        kept =
            std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : GameSettingsData{}.SoundVolume;
    }
    // A volume of 1.5 is kept as 1.0 with a warning, while 0.5 passes silently.
    if (!(kept == value)) {
        engine::Log::Warning(R"(Setting "{}" cannot be {}; it is set to {})", key, value, kept);
    }
    return kept;
}

}  // namespace

GameSettings::GameSettings(
    std::shared_ptr<Brimholds::Saves::Repositories::GameSettingsSaveRepository>
        gameSettingsSaveRepository)
    : _gameSettingsSaveRepository(std::move(gameSettingsSaveRepository)) {
    // Checked before Load, which is called through this pointer.
    if (!_gameSettingsSaveRepository) {
        throw Utility::ArgumentNullError("gameSettingsSaveRepository");
    }
    _data = _gameSettingsSaveRepository->Load();
}

std::optional<SettingValue> GameSettings::TryGetParam(std::string_view key) const {
    const Option* option = FindOption(key);
    if (option == nullptr) {
        return std::nullopt;
    }
    return std::visit([this](auto member) { return SettingValue{_data.*member}; }, option->member);
}

void GameSettings::SetParam(std::string_view key, SettingValue value) {
    if (const Option* option = FindOption(key)) {
        std::visit(
            [&](auto member) {
                using Type = std::remove_reference_t<decltype(_data.*member)>;
                // get_if makes no conversion: an int given for a volume is refused, even 1. The
                // throw comes before the assignment and the save, so neither the record nor its
                // stored copy changes.
                const Type* typed = std::get_if<Type>(&value);
                if (typed == nullptr) {
                    throw Utility::InvalidCastError(
                        fmt::format(R"(Setting "{}" takes {}, not {})", key,
                                    kTypeNames[option->member.index()], kTypeNames[value.index()]));
                }
                _data.*member = InRange(key, *typed);
            },
            option->member);
    }
    // Reached by every call that did not throw; an unknown key changes no field, yet the record is
    // still saved.
    SaveSettings();
}

void GameSettings::SaveSettings() {
    _gameSettingsSaveRepository->Save(_data);
}

}  // namespace Vesk
