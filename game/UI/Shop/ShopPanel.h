#pragma once
// The shop, for now a page of its own: shown, it scrolls to its top and ends with its enabled
// content shown and its disabled content hidden. Its identifier is set with the scene; nothing
// in the game shows it (the bottom bar's shop tab only hides the other lobby screens).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"
#include "game/UI/Shop/ContainerData.h"

#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine
namespace Vesk::Brimholds::UI {
class UIHandler;
}

namespace Vesk::IAPShop {

class ShopPanel final : public Brimholds::UI::BasePanel {
public:
    struct Parts {
        Brimholds::UI::UIPanels panelType = Brimholds::UI::UIPanels::InAppsReward;
        engine::Ref<engine::GameObject> enableGo;
        engine::Ref<engine::GameObject> disableGo;
        std::vector<ContainerData> containerData;
        engine::Ref<engine::ScrollRect> scrollRect;
        engine::Ref<engine::RectTransform> scrollViewContent;
    };

    [[nodiscard]] Brimholds::UI::UIPanels PanelType() const override { return _parts.panelType; }

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Construct(const Brimholds::UI::UIHandler&) {}

    // The page's content: the enabled part shown, the disabled one hidden.
    engine::Task<> UpdateInfo();
    void SendEvents() {}
    void SetupCells() {}

protected:
    engine::Task<> OnShow() override;

private:
    Parts _parts;
};

}  // namespace Vesk::IAPShop
