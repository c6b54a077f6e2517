#include "game/UI/Panels/TransitionAge.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/UIHandler.h"

#include <string>
#include <utility>

namespace Vesk::Brimholds::UI {

void TransitionAge::SetParts(engine::Ref<engine::Button> continueButton,
                             engine::Ref<engine::Text> nameStage) {
    _continueButton = std::move(continueButton);
    _nameStage = std::move(nameStage);
}

void TransitionAge::Construct(std::shared_ptr<const Data::PlayerSave> playerSave,
                              engine::Ref<UIHandler> uiHandler) {
    _playerSave = std::move(playerSave);
    _uiHandler = std::move(uiHandler);
}

void TransitionAge::Continue() {
    if (UIHandler* handler = _uiHandler.Get()) {
        handler->ShowLobby();
    }
}

void TransitionAge::Awake() {
    BasePanel::Awake();
    if (engine::Button* button = _continueButton.Get()) {
        button->OnClick().AddListener(this, &TransitionAge::Continue);
    }
}

engine::Task<> TransitionAge::OnShow() {
    co_await BasePanel::OnShow();
    if (engine::Text* name = _nameStage.Get(); name != nullptr && _playerSave) {
        name->SetText(std::string(_playerSave->GetNameEnvironmentView()));
    }
}

void TransitionAge::OnDestroy() {
    if (engine::Button* button = _continueButton.Get()) {
        button->OnClick().RemoveListener(this, &TransitionAge::Continue);
    }
}

}  // namespace Vesk::Brimholds::UI
