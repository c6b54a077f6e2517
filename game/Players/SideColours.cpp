/*
 * Looks up a side's colour and loads both colours from JSON as required values.
 */
#include "game/Players/SideColours.h"

#include "game/Configs/ConfigReading.h"

namespace Vesk {

engine::Colour SideColours::Of(PlayerType side) const {
    switch (side) {
        case PlayerType::Blue:
            return Blue;
        case PlayerType::Red:
            return Red;
        case PlayerType::None:
            break;
    }
    // Reached for None and for a value outside the enumerators, so every path returns a colour.
    return engine::Colour::White();
}

SideColours SideColours::FromJson(const engine::JsonReader& reader) {
    return {.Blue = Brimholds::Data::RequiredColour(reader, "Blue"),
            .Red = Brimholds::Data::RequiredColour(reader, "Red")};
}

}  // namespace Vesk
