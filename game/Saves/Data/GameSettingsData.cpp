#include "game/Saves/Data/GameSettingsData.h"

#include "game/Saves/Data/SaveJson.h"

namespace Vesk::Brimholds::Data {

void to_json(nlohmann::json& json, const GameSettingsData& data) {
    json = {{"CurrentVersion", data.CurrentVersion},
            {"OnSounds", data.OnSounds},
            {"OnMusic", data.OnMusic},
            {"OnVibration", data.OnVibration},
            {"Tutorial", data.Tutorial},
            {"OnHealthbars", data.OnHealthbars},
            {"OnDamageText", data.OnDamageText},
            {"DifficultyModifier", data.DifficultyModifier},
            {"SoundVolume", data.SoundVolume},
            {"MusicVolume", data.MusicVolume}};
}

void from_json(const nlohmann::json& json, GameSettingsData& data) {
    namespace save = Saves::Data;
    save::RequireObject(json, "GameSettingsData");
    data.CurrentVersion = save::ReadVersion(json);
    save::ReadBool(json, "OnSounds", data.OnSounds);
    save::ReadBool(json, "OnMusic", data.OnMusic);
    save::ReadBool(json, "OnVibration", data.OnVibration);
    save::ReadBool(json, "Tutorial", data.Tutorial);
    save::ReadBool(json, "OnHealthbars", data.OnHealthbars);
    save::ReadBool(json, "OnDamageText", data.OnDamageText);
    save::ReadInt32(json, "DifficultyModifier", data.DifficultyModifier);
    save::ReadFloat(json, "SoundVolume", data.SoundVolume);
    save::ReadFloat(json, "MusicVolume", data.MusicVolume);
}

}  // namespace Vesk::Brimholds::Data
