#pragma once
// One round's record: the battle gold the draw machine spends (it may go negative) and the
// in-battle experience with its level. Everything is 0 in a new record.

#include "game/Utility/RoundDataBase.h"

#include <cstdint>

namespace Vesk::Utility {

class RoundData : public RoundDataBase {
public:
    // The experience shown; it follows Exp.
    float Progress = 0.0f;
    // Experience earned within the current in-battle level.
    std::int32_t Exp = 0;
    std::int32_t Gold = 0;
    // Experience needed for the next in-battle level.
    std::int32_t ExpCap = 0;
    // The in-battle level, from 0.
    std::int32_t Level = 0;
};

}  // namespace Vesk::Utility
