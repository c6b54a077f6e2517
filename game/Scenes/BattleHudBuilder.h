#pragma once
// Builds the battle HUD into the battle screen's layer: the health-bar layer with its damage
// numbers and bar template, the towers' bars, the draw machine with its reels, button and gold
// counter, and the battle speed button. They wake when the battle screen shows.

#include "engine/core/GameObject.h"
#include "game/DrawMachine/SpinMachine.h"
#include "game/Scenes/GameSceneLayout.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedButton.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"

#include <functional>
#include <memory>

namespace engine {
class FeedbackPlayer;
}

namespace Vesk::Scenes {

struct BattleHud {
    HealthBarsContainer* healthBars = nullptr;
    engine::FeedbackPlayer* damageText = nullptr;
    HealthBar* playerTowerBar = nullptr;
    HealthBar* enemyTowerBar = nullptr;
    engine::GameObject* drawMachineObject = nullptr;
    DrawMechanic::SpinMachine* drawMachine = nullptr;
    DrawMechanic::SpinMachine::Parts drawMachineParts;
    BattleSpeedButton* speedButton = nullptr;
    engine::Text* speedLabel = nullptr;
};

class BattleHudBuilder {
public:
    // Takes a detached template and keeps it for the scene's life.
    using KeepTemplate = std::function<engine::GameObject&(std::unique_ptr<engine::GameObject>)>;

    BattleHudBuilder(engine::Runtime& runtime, const GameSceneLayout& layout,
                     KeepTemplate keepTemplate);

    BattleHud Build(engine::GameObject& layer) const;

private:
    void BuildHealthBars(engine::GameObject& canvas, BattleHud& hud) const;
    HealthBar& MakeTowerBar(const engine::GameObject& barTemplate, engine::GameObject& parent,
                            const UiRect& rect) const;
    [[nodiscard]] std::unique_ptr<engine::GameObject> MakeBarTemplate(
        engine::RectTransform& canvas) const;
    void BuildDrawMachine(engine::GameObject& canvas, BattleHud& hud) const;
    DrawMechanic::Cell& BuildReel(engine::GameObject& frame, int index) const;
    void BuildSpeedButton(engine::GameObject& canvas, BattleHud& hud) const;

    engine::Runtime& _runtime;
    const GameSceneLayout& _layout;
    KeepTemplate _keepTemplate;
};

}  // namespace Vesk::Scenes
