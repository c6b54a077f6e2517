#include "game/UI/Panels/StartPanel.h"

#include "engine/ui/Button.h"

namespace Vesk::Brimholds::UI {

void StartPanel::Awake() {
    BasePanel::Awake();
    if (engine::Button* button = _battleButton.Get()) {
        button->OnClick().AddListener(this, &StartPanel::OnBattleClicked);
    }
}

engine::Task<> StartPanel::OnShow() {
    co_await BasePanel::OnShow();
    if (engine::Button* button = _battleButton.Get()) {
        button->SetInteractable(true);
    }
}

void StartPanel::OnDestroy() {
    if (engine::Button* button = _battleButton.Get()) {
        button->OnClick().RemoveListener(this, &StartPanel::OnBattleClicked);
    }
}

void StartPanel::OnBattleClicked() {
    if (engine::Button* button = _battleButton.Get()) {
        button->SetInteractable(false);
    }
    if (_startBattle) {
        _startBattle();
    }
}

}  // namespace Vesk::Brimholds::UI
