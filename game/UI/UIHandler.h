#pragma once
// The UI root: the registry of the scene's panels (every lookup returns the first match, HideAll
// walks it in order), lookups by identifier and by class, showing a panel alone (after hiding
// every registered panel) or on top, and the health-bar layer the sides draw their bars on.
// Showing or hiding an identifier no registered panel has logs an error naming it and changes
// nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"
#include "game/UI/UIPanels.h"

#include <vector>

namespace Vesk {
class HealthBarsContainer;
}

namespace Vesk::Brimholds::UI {

class UIHandler final : public engine::Component {
public:
    UIHandler() = default;
    UIHandler(const UIHandler&) = delete;

    // Scene data: the registry, in lookup order, and the health-bar layer.
    void SetPanels(std::vector<engine::Ref<BasePanel>> panels) { _panels = std::move(panels); }
    void SetHealthBarsContainer(engine::Ref<Vesk::HealthBarsContainer> healthBarsContainer) {
        _healthBarsContainer = std::move(healthBarsContainer);
    }

    // Queries. Panels are borrowed: look them up again in later frames.
    [[nodiscard]] const std::vector<engine::Ref<BasePanel>>& Panels() const { return _panels; }
    [[nodiscard]] const engine::Ref<Vesk::HealthBarsContainer>& HealthBarsContainer() const {
        return _healthBarsContainer;
    }
    // The first registered panel with the identifier, or null.
    [[nodiscard]] BasePanel* GetByPanelType(UIPanels type) const;
    // The first registered panel that is a T, or null.
    template <class T>
    [[nodiscard]] T* GetPanel() const;

    // Commands.
    // HideAll first when hideAll; then shows the panel.
    void ShowByPanelType(UIPanels type, bool hideAll);
    void HidePanelType(UIPanels type);
    void HideAll();

private:
    // The panel, or null with an error logged naming the identifier.
    [[nodiscard]] BasePanel* Registered(UIPanels type, const char* action) const;

    std::vector<engine::Ref<BasePanel>> _panels;
    engine::Ref<Vesk::HealthBarsContainer> _healthBarsContainer;
};

template <class T>
T* UIHandler::GetPanel() const {
    for (const engine::Ref<BasePanel>& panel : _panels) {
        if (T* match = dynamic_cast<T*>(panel.Get())) {
            return match;
        }
    }
    return nullptr;
}

}  // namespace Vesk::Brimholds::UI
