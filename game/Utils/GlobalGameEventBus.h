#pragma once
// The one game-wide bus for round-level news (GameEvent), shared by every listener for the whole
// run. Dispatch is synchronous and runs on the main thread.

#include "game/Utility/EventBusBase.h"
#include "game/Utils/GameEvent.h"

namespace Vesk {

// Compiled once, in GlobalGameEventBus.cpp.
extern template class Utility::EventBusBase<GameEvent>;

class GlobalGameEventBus : public Utility::EventBusBase<GameEvent> {
public:
    GlobalGameEventBus() = default;
};

}  // namespace Vesk
