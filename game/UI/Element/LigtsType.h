#pragma once
// Which scene lights a light belongs to: the battlefield's own, or those the tower panel uses.

#include <cstdint>

namespace Vesk {

enum class LigtsType : std::int32_t {
    Default = 0,
    TowerUi = 1,
};

}  // namespace Vesk
