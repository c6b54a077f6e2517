#pragma once
// How a round ended; None until it has.

#include <cstdint>

namespace Vesk::Utility {

enum class RoundResult : std::int32_t {
    None = 0,
    Win = 1,
    Lose = 2,
};

}  // namespace Vesk::Utility
