#include "game/Level/EnvironmentSwitcher.h"

namespace Vesk::Brimholds {

void EnvironmentSwitcher::SwitchToIndex(int /*idx*/) {}

}  // namespace Vesk::Brimholds
