#pragma once
// What the UI root's builders made, for the scene's wiring: the UI root, every screen and the
// pieces of them that take services, the world pieces of the reward screens, and the lists of
// panels and click sounds. Everything here is owned by the scene.

#include "engine/core/GameObject.h"
#include "game/UI/Panels/BattleEndRewardPanel.h"

#include <map>
#include <string>
#include <vector>

namespace Vesk {
class ButtonClickSound;
class CurrencyView;
class EndBattleRewardsViewer;
class ExpViewPanel;
class ExpirienceObject;
class IslandsViewController;
class KeyLockElement;
class LightsManager;
class PanelSwitcher;
class ProgressBarChest;
class RewardAnimator;
class SettingsButtonWidget;
class UnitStatsPanel;
class UpgradePanel;
}  // namespace Vesk
namespace Vesk::IAPShop {
class ShopPanel;
}
namespace Vesk::Brimholds::UI {
class BasePanel;
class BattleLosePanel;
class BattleRoundPanel;
class BattleWinPanel;
class PickUnitsPanel;
class RevivePanel;
class SelectedSkillsStatusView;
class StartPanel;
class TransitionAge;
class UIHandler;
class UnitCardUpgrade;
}  // namespace Vesk::Brimholds::UI

namespace Vesk::Scenes {

struct UiRoot {
    Brimholds::UI::UIHandler* handler = nullptr;
    Brimholds::UI::BattleRoundPanel* battle = nullptr;
    // The battle screen's dynamic layer: the battle HUD goes here.
    engine::GameObject* battleLayer = nullptr;
    Brimholds::UI::StartPanel* start = nullptr;
    IslandsViewController* islands = nullptr;
    PanelSwitcher* bottomBar = nullptr;
    Brimholds::UI::PickUnitsPanel* pickUnits = nullptr;
    UpgradePanel* upgrade = nullptr;
    std::vector<Brimholds::UI::UnitCardUpgrade*> upgradeCards;
    UnitStatsPanel* unitStats = nullptr;
    IAPShop::ShopPanel* shop = nullptr;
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
    std::vector<EndBattleRewardsViewer*> rewardViewers;
    std::vector<ProgressBarChest*> chestBars;
    RewardAnimator* chest = nullptr;
    KeyLockElement* keyLock = nullptr;
    LightsManager* lights = nullptr;
    // Every panel, registered or not, for the bus.
    std::vector<Brimholds::UI::BasePanel*> panels;
    std::vector<ButtonClickSound*> clickSounds;
    // Orb templates by the reward table's template name.
    std::map<std::string, ExpirienceObject*> orbTemplates;
};

}  // namespace Vesk::Scenes
