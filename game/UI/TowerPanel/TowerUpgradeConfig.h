#pragma once
// One tower-upgrade track: its levels (entry n is level n + 1: the bonus it adds and its price)
// and the currency they are paid in. The generator settings describe a straight-line table for
// designers; the game reads only the table.

#include "engine/resources/JsonReader.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/UI/TowerPanel/TowerUpgradeType.h"
#include "game/UI/TowerPanel/UpgradeData.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vesk {

class TowerUpgradeConfig {
public:
    TowerUpgradeConfig() = default;
    // The table is not empty; the generator settings may be left out for their defaults.
    [[nodiscard]] static TowerUpgradeConfig FromJson(const engine::JsonReader& reader);

    [[nodiscard]] TowerUpgradeType UpgradeType() const { return _upgradeType; }
    [[nodiscard]] Vesk::TypeResource TypeResource() const { return _typeResource; }
    [[nodiscard]] const std::vector<UpgradeData>& UpgadeData() const { return _upgadeData; }
    // The Value of the entry at index clamped into the table.
    [[nodiscard]] float GetValueByIndex(int index) const;
    [[nodiscard]] float StartValue() const { return _startValue; }
    [[nodiscard]] std::int32_t StartPrice() const { return _startPrice; }
    [[nodiscard]] float StepValue() const { return _stepValue; }
    [[nodiscard]] std::int32_t StepPrice() const { return _stepPrice; }
    [[nodiscard]] std::int32_t SizeElements() const { return _sizeElements; }
    // The table the generator settings describe: entry k is (start + k × step) for value and price.
    [[nodiscard]] std::vector<UpgradeData> GenerateTable() const;

    // Replaces the table with the one parsed from the balance sheet.
    void SetParsedFromBalanceSheetValue(std::vector<UpgradeData> table) {
        _upgadeData = std::move(table);
    }

private:
    TowerUpgradeType _upgradeType = TowerUpgradeType::MaxHealth;
    Vesk::TypeResource _typeResource = Vesk::TypeResource::Gold;
    std::vector<UpgradeData> _upgadeData;
    float _startValue = 50.0f;
    std::int32_t _startPrice = 50;
    float _stepValue = 5.0f;
    std::int32_t _stepPrice = 5;
    std::int32_t _sizeElements = 30;
};

}  // namespace Vesk
