#pragma once
// The colours a side's figures wear, so a glance tells the player's units from the enemy's:
// Blue's (the player) and Red's (the enemy). Read from the scene layout.

#include "engine/math/Colour.h"
#include "engine/resources/JsonReader.h"
#include "game/Players/PlayerType.h"

namespace Vesk {

struct SideColours {
    engine::Colour Blue = engine::Colour::White();
    engine::Colour Red = engine::Colour::White();

    // White for None.
    [[nodiscard]] engine::Colour Of(PlayerType side) const;

    [[nodiscard]] static SideColours FromJson(const engine::JsonReader& reader);
};

}  // namespace Vesk
