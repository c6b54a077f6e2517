#pragma once
// The era-transition screen, for now a shell: it names the era just entered, and its continue
// button goes back to the lobby.

#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"

#include <memory>

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Vesk::Brimholds::Data {
class PlayerSave;
}

namespace Vesk::Brimholds::UI {

class UIHandler;

class TransitionAge final : public BasePanel {
public:
    [[nodiscard]] UIPanels PanelType() const override { return UIPanels::TransitionAge; }

    // Scene data.
    void SetParts(engine::Ref<engine::Button> continueButton, engine::Ref<engine::Text> nameStage);
    void Construct(std::shared_ptr<const Data::PlayerSave> playerSave,
                   engine::Ref<UIHandler> uiHandler);

    // The lobby again.
    void Continue();

protected:
    void Awake() override;
    engine::Task<> OnShow() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::Text> _nameStage;
    std::shared_ptr<const Data::PlayerSave> _playerSave;
    engine::Ref<UIHandler> _uiHandler;
};

}  // namespace Vesk::Brimholds::UI
