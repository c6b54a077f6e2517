#pragma once
// The part of a round's record every round manager keeps: its state and, once ended, its result.
// A new record is None and None.

#include "game/Utility/RoundResult.h"
#include "game/Utility/RoundState.h"

namespace Vesk::Utility {

class RoundDataBase {
public:
    [[nodiscard]] RoundState State() const { return _state; }
    void SetState(RoundState state) { _state = state; }

    RoundResult Result = RoundResult::None;

private:
    RoundState _state = RoundState::None;
};

}  // namespace Vesk::Utility
