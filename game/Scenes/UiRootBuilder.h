#pragma once
// Builds the UI root of the game scene from scenes/Ui.json: one canvas holding, in drawing order,
// the battle screen (whose dynamic layer the battle HUD is built into), the lobby shell, the win
// and lose panels, the chest screen, the revive offer, the era transition, the counters and the
// settings button; the UI root itself; and the world pieces of the reward screens: the chest and
// the orb templates of every currency. Panels start hidden. The wiring step hands the built
// components their services (GameScene).

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/Scenes/BattleHudBuilder.h"
#include "game/Scenes/UiLayout.h"
#include "game/UI/Panels/BattleEndRewardPanel.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vesk {
class ButtonClickSound;
class CurrencyView;
class EndBattleRewardsViewer;
class ExpViewPanel;
class ExpirienceObject;
class KeyLockElement;
class ProgressBarChest;
class RewardAnimator;
class SettingsButtonWidget;
class ViewCurrency;
}  // namespace Vesk
namespace Vesk::Brimholds::Data {
class RoundRewardConfig;
}
namespace Vesk::Brimholds::UI {
class BasePanel;
class BattleLosePanel;
class BattleRoundPanel;
class BattleWinPanel;
class RevivePanel;
class SelectedSkillsStatusView;
class StartPanel;
class TransitionAge;
class UIHandler;
}  // namespace Vesk::Brimholds::UI

namespace Vesk::Scenes {

struct UiRoot {
    Brimholds::UI::UIHandler* handler = nullptr;
    Brimholds::UI::BattleRoundPanel* battle = nullptr;
    // The battle screen's dynamic layer: the battle HUD goes here.
    engine::GameObject* battleLayer = nullptr;
    Brimholds::UI::StartPanel* start = nullptr;
    Brimholds::UI::BattleWinPanel* win = nullptr;
    Brimholds::UI::BattleLosePanel* lose = nullptr;
    Brimholds::UI::BattleEndRewardPanel* chestScreen = nullptr;
    Brimholds::UI::BattleEndRewardPanel::Parts chestScreenParts;
    Brimholds::UI::RevivePanel* revive = nullptr;
    Brimholds::UI::TransitionAge* transitionAge = nullptr;
    ExpViewPanel* counters = nullptr;
    SettingsButtonWidget* settingsButton = nullptr;
    Brimholds::UI::SelectedSkillsStatusView* skillIcons = nullptr;
    std::vector<CurrencyView*> currencyViews;
    ViewCurrency* lobbyWallet = nullptr;
    std::vector<EndBattleRewardsViewer*> rewardViewers;
    std::vector<ProgressBarChest*> chestBars;
    RewardAnimator* chest = nullptr;
    KeyLockElement* keyLock = nullptr;
    // Every panel, registered or not, for the bus.
    std::vector<Brimholds::UI::BasePanel*> panels;
    std::vector<ButtonClickSound*> clickSounds;
    // Orb templates by the reward table's template name.
    std::map<std::string, ExpirienceObject*> orbTemplates;
};

class UiRootBuilder {
public:
    // Takes a detached template and keeps it for the scene's life.
    using KeepTemplate = std::function<engine::GameObject&(std::unique_ptr<engine::GameObject>)>;

    UiRootBuilder(engine::Runtime& runtime, const UiLayout& layout,
                  const Brimholds::Data::RoundRewardConfig& rewards, KeepTemplate keepTemplate);

    // Throws engine::AssetError naming a node the layout lacks.
    UiRoot Build(engine::Scene& scene) const;
    // The battle screen's own pieces over the HUD built into its layer.
    void BuildBattleScreen(UiRoot& root, const BattleHud& hud) const;

private:
    // A node placed and dressed by its look: an image for a sprite, a label for a caption or a
    // font size.
    engine::GameObject& Make(engine::GameObject& parent, const std::string& name,
                             const std::string& look) const;
    engine::GameObject& MakeButton(engine::GameObject& parent, const std::string& name,
                                   const std::string& look, UiRoot& root) const;
    // The panel's object with a dynamic layer (returned through layer) under the canvas.
    template <class Panel>
    Panel& MakePanel(engine::GameObject& canvas, const std::string& name,
                     engine::GameObject*& layer, UiRoot& root) const;

    void BuildBattle(engine::GameObject& canvas, UiRoot& root) const;
    void BuildStart(engine::GameObject& canvas, UiRoot& root) const;
    template <class Panel>
    Panel& BuildEndPanel(engine::GameObject& canvas, const std::string& name,
                         const std::string& title, UiRoot& root) const;
    void BuildChestScreen(engine::GameObject& canvas, UiRoot& root) const;
    void BuildRevive(engine::GameObject& canvas, UiRoot& root) const;
    void BuildTransitionAge(engine::GameObject& canvas, UiRoot& root) const;
    void BuildCounters(engine::GameObject& canvas, UiRoot& root) const;
    void BuildSettingsButton(engine::GameObject& canvas, UiRoot& root) const;
    void BuildChest(engine::Scene& scene, UiRoot& root) const;
    void KeepOrbTemplates(UiRoot& root) const;
    [[nodiscard]] engine::GameObject& KeepVictoryEffect() const;

    engine::Runtime& _runtime;
    const UiLayout& _layout;
    const Brimholds::Data::RoundRewardConfig& _rewards;
    KeepTemplate _keepTemplate;
};

}  // namespace Vesk::Scenes
