#pragma once
// The battlefield's environment component: the hook that would show the look of an era.

#include "engine/core/Component.h"

namespace Vesk::Brimholds {

class EnvironmentSwitcher final : public engine::Component {
public:
    EnvironmentSwitcher() = default;

    // One battlefield serves every era, so there is nothing to switch.
    void SwitchToIndex(int idx);
};

}  // namespace Vesk::Brimholds
