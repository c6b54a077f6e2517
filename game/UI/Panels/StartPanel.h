#pragma once
// The lobby, for now a shell: its battle button starts a battle (the scene fills the action; for
// now the temporary launcher's Begin). A second press is ignored until the lobby shows again.

#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"

#include <functional>

namespace engine {
class Button;
}

namespace Vesk::Brimholds::UI {

class StartPanel final : public BasePanel {
public:
    [[nodiscard]] UIPanels PanelType() const override { return UIPanels::Start; }

    // Scene data.
    void SetBattleButton(engine::Ref<engine::Button> battleButton) {
        _battleButton = std::move(battleButton);
    }
    void SetStartBattle(std::function<void()> startBattle) {
        _startBattle = std::move(startBattle);
    }

protected:
    void Awake() override;
    engine::Task<> OnShow() override;
    void OnDestroy() override;

private:
    void OnBattleClicked();

    engine::Ref<engine::Button> _battleButton;
    std::function<void()> _startBattle;
};

}  // namespace Vesk::Brimholds::UI
