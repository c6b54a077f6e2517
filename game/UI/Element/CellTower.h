/*
 * Pairs a text component with the upgrade track it stands for, so a caller can match a cell by its
 * track and then write the value as ready-made text.
 */
#pragma once
// One text cell of the tower panel, for one upgrade track.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/UI/TowerPanel/TowerUpgradeType.h"

#include <string>

namespace Vesk {

class CellTower final : public engine::Component {
public:
    CellTower() = default;
    CellTower(const CellTower&) = delete;

    // Scene data.
    void SetParts(engine::Ref<engine::Text> textValue, TowerUpgradeType type) {
        _textValue = std::move(textValue);
        _typeUpgradeTower = type;
    }

    [[nodiscard]] TowerUpgradeType TypeUpgradeTower() const { return _typeUpgradeTower; }

    // Const because the cell itself does not change, only the text it refers to; without a text
    // the call does nothing.
    void SetValue(const std::string& value) const {
        if (engine::Text* text = _textValue.Get()) {
            text->SetText(value);
        }
    }

private:
    engine::Ref<engine::Text> _textValue;
    TowerUpgradeType _typeUpgradeTower = TowerUpgradeType::MaxHealth;
};

}  // namespace Vesk
