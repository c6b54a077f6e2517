#pragma once
// A unit type's stat table: one row per upgrade level, index = level. Never empty.

#include "engine/resources/JsonReader.h"
#include "game/Configs/Units/UnitStats.h"

#include <cstddef>
#include <vector>

namespace Vesk {

class AssetUnitStats {
public:
    // A non-empty array of rows.
    [[nodiscard]] static AssetUnitStats FromJson(const engine::JsonReader& reader);

    [[nodiscard]] int Count() const { return static_cast<int>(_stats.size()); }
    // The row at a level index; an index outside the table throws std::out_of_range.
    [[nodiscard]] const Brimholds::Data::UnitStats& operator[](int level) const;
    [[nodiscard]] Brimholds::Data::UnitStats& operator[](int level);

    void Add(const Brimholds::Data::UnitStats& stats) { _stats.push_back(stats); }

private:
    AssetUnitStats() = default;

    std::vector<Brimholds::Data::UnitStats> _stats;
};

}  // namespace Vesk
