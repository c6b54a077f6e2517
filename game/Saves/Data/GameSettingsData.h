#pragma once
// The player's settings (key "GameSettingsValues"): switches, the difficulty step in
// [kMinDifficultyModifier, kMaxDifficultyModifier] and the two volumes in [0, 1].

#include "game/Saves/Data/RecordReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Vesk::Brimholds::Data {

struct GameSettingsData {
    static constexpr std::int32_t DataVersion = 1;
    // At -19 enemy stats are scaled by 0.05 and stay positive; at 40 they triple.
    static constexpr std::int32_t kMinDifficultyModifier = -19;
    static constexpr std::int32_t kMaxDifficultyModifier = 40;
    static constexpr Saves::Data::IntRange kDifficultyRange{kMinDifficultyModifier,
                                                            kMaxDifficultyModifier};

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
// Every field but the version.
void ReadRecordFields(const Saves::Data::RecordReader& reader, GameSettingsData& data);

}  // namespace Vesk::Brimholds::Data
