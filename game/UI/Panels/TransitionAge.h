#pragma once
// The era-transition screen, shown alone after a win that completed an era: the new era's name,
// the old era's tower, people and line in slot 0 and the new era's, darkened, in slot 1. After
// 0.6 s the new era slides into place of the old (1.6 s), its lock opens and goes (0.9 s), its
// pictures brighten (1 s) and the continue button pops in (0.6 s), all in game time; the screen
// then shows the new era in slot 0. Continue goes back to the lobby.

#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "game/UI/BasePanel.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
namespace Vesk::Brimholds::Data {
class PlayerSave;
}

namespace Vesk::Brimholds::UI {

class UIHandler;

class TransitionAge final : public BasePanel {
public:
    static constexpr engine::Colour kLockedTint{0.13f, 0.13f, 0.13f, 1.0f};
    static constexpr float kStartDelay = 0.6f;

    // Element 0 is the old era's slot, element 1 the new era's.
    struct Parts {
        // By era index.
        std::vector<std::string> towerSprites;
        std::vector<std::string> peopleSprites;
        std::vector<std::string> descriptions;
        engine::Ref<engine::Button> continueButton;
        std::array<engine::Ref<engine::Image>, 2> towersIcon;
        std::array<engine::Ref<engine::Image>, 2> peoplesIcon;
        std::array<engine::Ref<engine::RectTransform>, 2> towersTransform;
        std::array<engine::Ref<engine::Transform>, 2> lockPart;
        std::array<engine::Ref<engine::Text>, 2> fieldDescription;
        engine::Ref<engine::Text> nameStage;
    };

    [[nodiscard]] UIPanels PanelType() const override { return UIPanels::TransitionAge; }

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Construct(std::shared_ptr<const Data::PlayerSave> playerSave,
                   engine::Ref<UIHandler> uiHandler);

    // The screen's sequence; ends once it has played.
    engine::Task<> ShowTransitAge();
    // The lobby again.
    void Continue();

protected:
    // Binds the continue button.
    void Awake() override;
    engine::Task<> OnShow() override;
    void OnDestroy() override;

private:
    // The era's pictures and line into a slot.
    void ShowEra(std::size_t slot, int era) const;

    Parts _parts;
    std::shared_ptr<const Data::PlayerSave> _playerSave;
    engine::Ref<UIHandler> _uiHandler;
};

}  // namespace Vesk::Brimholds::UI
