/*
 * Converts the progress record to and from JSON. The plain numbers are read straight into the
 * record, while the units pass one by one through a helper that either yields a complete pair or
 * drops the entry.
 */
#include "game/Saves/Data/General.h"

namespace Vesk::Brimholds::Data {

namespace {

using Saves::Data::kCountRange;
using Saves::Data::RecordReader;

// A unit's entry: both members whole numbers, the level in the count range; else dropped.
std::optional<IntPair> ReadUnitLevel(const nlohmann::json& element, const std::string& path,
                                     Saves::Data::RecordRepairs& repairs) {
    const std::optional<RecordReader> entry = Saves::Data::ReadEntry(element, path, repairs);
    if (!entry) {
        return std::nullopt;
    }
    IntPair unit;
    // Absence is tested first because Int32 returns false for a missing member without logging
    // anything.
    if (!entry->Has("x") || !entry->Has("y")) {
        repairs.Add(path, R"(lacks "x" or "y"; dropped)");
        return std::nullopt;
    }
    // A level of -3 is moved to 0 and the unit stays; a member that is no whole number drops it.
    // Int32 has then logged the cause, so such an entry counts two repairs.
    if (!entry->Int32("x", unit.x) || !entry->Int32("y", unit.y, kCountRange)) {
        repairs.Add(path, "dropped");
        return std::nullopt;
    }
    return unit;
}

}  // namespace

void to_json(nlohmann::json& json, const General& general) {
    json = {{"CurrentVersion", general.CurrentVersion},
            {"CurrentLevel", general.CurrentLevel},
            {"Seed", general.Seed},
            {"Units", general.Units}};
}

void ReadRecordFields(const RecordReader& reader, General& general) {
    reader.Int32("CurrentLevel", general.CurrentLevel, kCountRange);
    // No range is passed, so a negative seed is kept.
    reader.Int32("Seed", general.Seed);
    reader.List<IntPair>("Units", general.Units,
                         [&reader](const nlohmann::json& element, const std::string& path) {
                             return ReadUnitLevel(element, path, reader.Repairs());
                         });
}

}  // namespace Vesk::Brimholds::Data
