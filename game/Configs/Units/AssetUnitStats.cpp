/*
 * Reads a unit's stat rows, failing the reader when there are none, and gives checked access to
 * them by level.
 */
#include "game/Configs/Units/AssetUnitStats.h"

namespace Vesk {

AssetUnitStats AssetUnitStats::FromJson(const engine::JsonReader& reader) {
    AssetUnitStats table;
    table._stats = reader.As<std::vector<Brimholds::Data::UnitStats>>();
    if (table._stats.empty()) {
        reader.Fail("expected at least one stat row");
    }
    return table;
}

const Brimholds::Data::UnitStats& AssetUnitStats::operator[](int level) const {
    // A negative level turns into a huge index in the cast, so at() throws for it too.
    return _stats.at(static_cast<std::size_t>(level));
}

Brimholds::Data::UnitStats& AssetUnitStats::operator[](int level) {
    return _stats.at(static_cast<std::size_t>(level));
}

}  // namespace Vesk
