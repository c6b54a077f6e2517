/*
 * Reads one upgrade track from JSON and looks up values in its level table. The two enums and the
 * table are required, while generator settings left out keep the member defaults. GenerateTable
 * builds a separate table from those settings and leaves the stored one, which GetValueByIndex
 * reads, as it was.
 */
#include "game/UI/TowerPanel/TowerUpgradeConfig.h"

#include "game/Configs/ConfigReading.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Vesk {

namespace {

constexpr float kMaxFloat = std::numeric_limits<float>::max();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
// The generator makes this many upgrade levels.
constexpr std::int32_t kMaxSizeElements = 1000;

}  // namespace

TowerUpgradeConfig TowerUpgradeConfig::FromJson(const engine::JsonReader& reader) {
    TowerUpgradeConfig config;
    config._upgradeType = Brimholds::Data::RequiredEnum<TowerUpgradeType>(reader, "UpgradeType");
    config._typeResource =
        Brimholds::Data::RequiredEnum<Vesk::TypeResource>(reader, "TypeResource");
    config._upgadeData = reader.Required<std::vector<UpgradeData>>("UpgadeData");
    // GetValueByIndex clamps to 0..size - 1, a range that exists only with at least one entry.
    if (config._upgadeData.empty()) {
        reader.Child("UpgadeData").Fail("expected at least one upgrade level");
    }
    config._startValue = reader.Optional<float>("StartValue", config._startValue, 0.0f, kMaxFloat);
    config._startPrice =
        reader.Optional<std::int32_t>("StartPrice", config._startPrice, 1, kMaxInt);
    // Unlike the start price, both steps may be 0, which gives a flat table.
    config._stepValue = reader.Optional<float>("StepValue", config._stepValue, 0.0f, kMaxFloat);
    config._stepPrice = reader.Optional<std::int32_t>("StepPrice", config._stepPrice, 0, kMaxInt);
    config._sizeElements =
        reader.Optional<std::int32_t>("SizeElements", config._sizeElements, 1, kMaxSizeElements);
    return config;
}

float TowerUpgradeConfig::GetValueByIndex(int index) const {
    const int last = static_cast<int>(_upgadeData.size()) - 1;
    // In a table of 30 entries, index -1 reads entry 0 and index 45 reads entry 29.
    return _upgadeData.at(static_cast<std::size_t>(std::clamp(index, 0, last))).Value;
}

std::vector<UpgradeData> TowerUpgradeConfig::GenerateTable() const {
    std::vector<UpgradeData> table;
    for (std::int32_t k = 0; k < _sizeElements; ++k) {
        // With the defaults, k = 0 gives value and price 50, and the last entry, k = 29, gives 195
        // for both.
        table.push_back({.Value = _startValue + _stepValue * static_cast<float>(k),
                         .Price = _startPrice + _stepPrice * k});
    }
    return table;
}

}  // namespace Vesk
