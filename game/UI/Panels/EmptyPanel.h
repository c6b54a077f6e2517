#pragma once
// A panel with no behaviour of its own, identified as None.

#include "game/UI/BasePanel.h"

namespace Vesk::Brimholds::UI {

class EmptyPanel final : public BasePanel {
public:
    [[nodiscard]] UIPanels PanelType() const override { return UIPanels::None; }
};

}  // namespace Vesk::Brimholds::UI
