/*
 * Writes the player's settings as one JSON object and reads them back field by field. A switch,
 * step or volume that is absent or unreadable keeps the value the record came in with, so one bad
 * member does not cost the others.
 */
#include "game/Saves/Data/GameSettingsData.h"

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

void ReadRecordFields(const Saves::Data::RecordReader& reader, GameSettingsData& data) {
    reader.Bool("OnSounds", data.OnSounds);
    reader.Bool("OnMusic", data.OnMusic);
    reader.Bool("OnVibration", data.OnVibration);
    reader.Bool("Tutorial", data.Tutorial);
    reader.Bool("OnHealthbars", data.OnHealthbars);
    reader.Bool("OnDamageText", data.OnDamageText);
    // A stored step of 50 becomes 40 and is logged, while a step that is not a whole number leaves
    // the field alone.
    reader.Int32("DifficultyModifier", data.DifficultyModifier, GameSettingsData::kDifficultyRange);
    reader.Float("SoundVolume", data.SoundVolume, 0.0f, 1.0f);
    reader.Float("MusicVolume", data.MusicVolume, 0.0f, 1.0f);
}

}  // namespace Vesk::Brimholds::Data
