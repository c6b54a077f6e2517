#pragma once
// Where a round stands, from preparation through play to its end. Paused is declared for
// completeness and never entered: pausing is the round manager's own flag.

#include <cstdint>

namespace Vesk::Utility {

enum class RoundState : std::int32_t {
    None = 0,
    ReadyToStart = 1,
    Playing = 2,
    Paused = 3,
    Ended = 4,
};

}  // namespace Vesk::Utility
