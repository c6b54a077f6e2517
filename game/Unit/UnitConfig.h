#pragma once
// A unit type: identifier, name (the key of draw results and balance-sheet rows), scene template,
// pictures, colour, stats per upgrade level and the player level that unlocks it; its current
// upgrade level is run-time state. The entries named "Gold" and "Empty" are the draw machine's
// special results and have no template.

#include "engine/math/Colour.h"
#include "engine/resources/JsonReader.h"
#include "game/Configs/Units/AssetUnitStats.h"
#include "game/Configs/Units/UnitStats.h"
#include "game/Unit/UnitTemplate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

class UnitConfig {
public:
    static constexpr std::string_view kGoldName = "Gold";
    static constexpr std::string_view kEmptyName = "Empty";

    // A special entry has no "Template"; every other type has one, and its stat rows can fight
    // (positive health, attack speed, move speed and reach).
    [[nodiscard]] static UnitConfig FromJson(const engine::JsonReader& reader);

    [[nodiscard]] std::int32_t ID() const { return _id; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsSpecial() const { return _name == kGoldName || _name == kEmptyName; }
    // None for the special entries.
    [[nodiscard]] const std::optional<UnitTemplate>& Template() const { return _template; }
    [[nodiscard]] const AssetUnitStats& Stats() const { return _stats; }
    [[nodiscard]] const std::string& IconPick() const { return _iconPick; }
    [[nodiscard]] const std::string& IconDraw() const { return _iconDraw; }
    [[nodiscard]] const std::string& IconUpgrade() const { return _iconUpgrade; }
    [[nodiscard]] const std::string& PanelUpgrade() const { return _panelUpgrade; }
    [[nodiscard]] engine::Colour Color() const { return _color; }
    [[nodiscard]] std::int32_t LevelUnlock() const { return _levelUnlock; }
    [[nodiscard]] std::int32_t Level() const { return _level; }
    // The row of the current level, unclamped: a level beyond the table throws std::out_of_range.
    [[nodiscard]] const Brimholds::Data::UnitStats& GetStats() const;
    // The row of a level clamped into the table.
    [[nodiscard]] const Brimholds::Data::UnitStats& GetStats(int lvl) const;

    // The stat table, rewritten by the balance-sheet import.
    [[nodiscard]] AssetUnitStats& Stats() { return _stats; }
    void SetLevel(std::int32_t level) { _level = level; }

private:
    explicit UnitConfig(AssetUnitStats stats);

    std::int32_t _id = 0;
    std::string _name;
    std::optional<UnitTemplate> _template;
    AssetUnitStats _stats;
    std::string _iconPick;
    std::string _iconDraw;
    std::string _iconUpgrade;
    std::string _panelUpgrade;
    engine::Colour _color = engine::Colour::White();
    std::int32_t _levelUnlock = 0;
    std::int32_t _level = 0;
};

}  // namespace Vesk
