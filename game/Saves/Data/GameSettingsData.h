#pragma once
// The player's settings (key "GameSettingsValues"): switches, the difficulty modifier and the
// two volumes in [0, 1].

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Vesk::Brimholds::Data {

struct GameSettingsData {
    static constexpr std::int32_t DataVersion = 1;

    std::int32_t CurrentVersion = DataVersion;
    bool OnSounds = true;
    bool OnMusic = true;
    bool OnVibration = true;
    bool Tutorial = true;
    bool OnHealthbars = true;
    bool OnDamageText = true;
    std::int32_t DifficultyModifier = 0;
    float SoundVolume = 1.0f;
    float MusicVolume = 1.0f;

    bool operator==(const GameSettingsData&) const = default;
};

void to_json(nlohmann::json& json, const GameSettingsData& data);
void from_json(const nlohmann::json& json, GameSettingsData& data);

}  // namespace Vesk::Brimholds::Data
