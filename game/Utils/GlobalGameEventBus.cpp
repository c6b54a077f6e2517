/*
 * Compiles the GameEvent bus that the header declares extern.
 */
#include "game/Utils/GlobalGameEventBus.h"

namespace Vesk {

template class Utility::EventBusBase<GameEvent>;

}  // namespace Vesk
