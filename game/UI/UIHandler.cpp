#include "game/UI/UIHandler.h"

#include "engine/core/Log.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"

namespace Vesk::Brimholds::UI {

BasePanel* UIHandler::GetByPanelType(UIPanels type) const {
    for (const engine::Ref<BasePanel>& panel : _panels) {
        if (BasePanel* live = panel.Get(); live != nullptr && live->PanelType() == type) {
            return live;
        }
    }
    return nullptr;
}

void UIHandler::ShowByPanelType(UIPanels type, bool hideAll) {
    BasePanel* panel = Registered(type, "show");
    if (panel == nullptr) {
        return;
    }
    if (hideAll) {
        HideAll();
    }
    panel->Show();
}

void UIHandler::HidePanelType(UIPanels type) {
    if (BasePanel* panel = Registered(type, "hide")) {
        panel->Hide();
    }
}

void UIHandler::HideAll() {
    for (const engine::Ref<BasePanel>& panel : _panels) {
        if (BasePanel* live = panel.Get()) {
            live->Hide();
        }
    }
}

BasePanel* UIHandler::Registered(UIPanels type, const char* action) const {
    BasePanel* panel = GetByPanelType(type);
    if (panel == nullptr) {
        engine::Log::Error("UIHandler: cannot {} panel {}: no registered panel has it", action,
                           Utility::EnumText(type));
    }
    return panel;
}

}  // namespace Vesk::Brimholds::UI
