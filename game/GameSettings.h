#pragma once
// The one store of the player's options, held in memory under nine fixed keys and written to the
// save file ("GameSettingsValues") on every change. Values cross as a SettingValue holding the
// key's own type: a bool for the switches, an int for "DifficultyModifier", a float in [0, 1] for
// the two volumes.

#include "game/Saves/Data/GameSettingsData.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

namespace Vesk {

using SettingValue = std::variant<bool, std::int32_t, float>;

class GameSettings {
public:
    static constexpr std::string_view kOnSounds = "OnSounds";
    static constexpr std::string_view kOnMusic = "OnMusic";
    static constexpr std::string_view kOnVibration = "OnVibration";
    static constexpr std::string_view kTutorial = "Tutorial";
    static constexpr std::string_view kOnHealthbars = "OnHealthbars";
    static constexpr std::string_view kOnDamageText = "OnDamageText";
    static constexpr std::string_view kDifficultyModifier = "DifficultyModifier";
    static constexpr std::string_view kSoundVolume = "SoundVolume";
    static constexpr std::string_view kMusicVolume = "MusicVolume";
    static constexpr std::array<std::string_view, 9> kKeys{
        kOnSounds,           kOnMusic,     kOnVibration, kTutorial, kOnHealthbars, kOnDamageText,
        kDifficultyModifier, kSoundVolume, kMusicVolume};

    // Loads the record at once (defaults when none is stored or it cannot be read). Throws
    // ArgumentNullError naming "gameSettingsSaveRepository" when it is missing.
    explicit GameSettings(
        std::shared_ptr<Brimholds::Saves::Repositories::GameSettingsSaveRepository>
            gameSettingsSaveRepository);

    // The option's value in its own type; nothing for a text that is not one of the nine keys
    // (compared exactly, case included).
    [[nodiscard]] std::optional<SettingValue> TryGetParam(std::string_view key) const;

    // Writes the value to the key's option, then saves the whole record, also for a key that is
    // not one of the nine. The difficulty step is moved into its range and a volume into [0, 1]
    // (a non-finite volume to 1), with a warning. A value of another type than the key's throws
    // Utility::InvalidCastError; nothing is written or saved then.
    void SetParam(std::string_view key, SettingValue value);
    void SaveSettings();

private:
    std::shared_ptr<Brimholds::Saves::Repositories::GameSettingsSaveRepository>
        _gameSettingsSaveRepository;
    Brimholds::Data::GameSettingsData _data;
};

}  // namespace Vesk
