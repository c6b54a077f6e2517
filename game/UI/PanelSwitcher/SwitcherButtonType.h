#pragma once
// The bottom bar's tabs; each value is its button's index in the bar.

#include <cstdint>

namespace Vesk {

enum class SwitcherButtonType : std::int32_t {
    Tower = 0,
    SkillBook = 1,
    Battle = 2,
    Upgrade = 3,
    Shop = 4,
};

}  // namespace Vesk
