/*
 * Drives the lobby screen: it shows level progress for the chosen island, offers the battle button
 * and works out a currency reward. Each show refreshes the island view, bar, button and reward and
 * re-arms the button. A press goes through an optional interstitial ad and then to the unit pick,
 * with two flags keeping repeated presses from starting it twice. Changing island rewrites the bar
 * and allows a battle only on the player's current era.
 */
#include "game/UI/Panels/StartPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticle.h"
#include "game/AdsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Upgrades/RoundRewardConfig.h"
#include "game/Data/PlayerSave.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/UI/Element/Island/IslandsViewController.h"
#include "game/UI/PanelSwitcher/PanelSwitcher.h"
#include "game/UI/ProgressStageBar.h"
#include "game/UI/UIHandler.h"

namespace Vesk::Brimholds::UI {

namespace {

constexpr float kBattleButtonSeconds = 0.6f;
constexpr const char* kRewardStream = "LobbyReward";

}  // namespace

void StartPanel::Construct(Services services) {
    _services = std::move(services);
}

// Missing parts or services are skipped one by one, so a panel without a save still gets a working
// battle button but no progress text.
void StartPanel::UpdateInfo() {
    const Data::PlayerSave* save = _services.playerSave.get();
    if (IslandsViewController* islands = _parts.islandsViewController.Get()) {
        islands->Init();
    }
    if (ProgressStageBar* bar = _parts.progressStageBar.Get(); bar != nullptr && save != nullptr) {
        bar->UpdateText(save->GetCurrentLevelFromEnvironment(),
                        std::string(save->GetNameEnvironmentView()),
                        save->GetThresholdEnvironmentView(), _isFirstTimeShow, false);
    }
    ChangeActiveStateBattleButton(true);
    if (engine::Button* button = _parts.battleButton.Get()) {
        engine::Transform& transform = button->GetTransform();
        // The button is shrunk to nothing first and grows back; OutBack carries it slightly past
        // full size before it settles.
        transform.SetLocalScale(engine::Vec3::Zero());
        (void)engine::Scale(transform, engine::Vec3::One(), kBattleButtonSeconds)
            .SetEase(engine::Ease::OutBack);
    }
    // Clearing both flags is what makes the battle button work again after a return to the lobby;
    // while either is set, ShowInterstitial returns at once.
    _isStartPressed = false;
    _isAdRequested = false;
    // Cleared only after the bar has been given the value, so later updates pass false.
    _isFirstTimeShow = false;
    TryActivateRewardCurrencyButton();
}

// The battle button's handler. With no ads controller, a level below the first one with ads, or no
// ad ready, the battle flow starts straight away, so an absent ad does not hold the player up.
void StartPanel::ShowInterstitial() {
    if (_isStartPressed || _isAdRequested) {
        return;
    }
    AdsController* ads = AdsController::Instance(GetRuntime());
    const bool adsLevel =
        _services.playerSave && _services.playerSave->GetCurrentLevel() >= kFirstLevelWithAds;
    if (ads != nullptr && adsLevel && ads->IsInterstitialReady()) {
        // Set before the ad is requested, so further presses are ignored while it is up.
        // StartBattle does not look at this flag, which lets the ad's callback through.
        _isAdRequested = true;
        ads->ShowInterstitial(kPlacementClickBattle,
                              [self = engine::Ref<StartPanel>(this)](const std::string& placement) {
                                  if (StartPanel* live = self.Get()) {
                                      live->StartBattle(placement);
                                  }
                              });
        return;
    }
    StartBattle({});
}

// Reached directly or from the ad's callback, and the placement makes no difference. The flag lets
// only the first call through until UpdateInfo clears it.
void StartPanel::StartBattle(const std::string&) {
    if (_isStartPressed) {
        return;
    }
    _isStartPressed = true;
    UIHandler* handler = _services.uIHandler.Get();
    if (handler == nullptr) {
        return;
    }
    // The unit pick is asked for before this panel is hidden, and the switcher bar goes away
    // between the two.
    handler->ShowByPanelType(UIPanels::PickUnits, false);
    if (PanelSwitcher* bar = handler->PanelSwitcher()) {
        bar->Hide();
    }
    handler->HidePanelType(UIPanels::Start);
}

// Compares the chosen island with the player's era. In era 2, island 2 shows real progress and an
// active battle button, island 1 shows a full bar, and island 3 shows the locked one; the button
// is off for both 1 and 3.
void StartPanel::OnIslandChanged(int islandIndex) {
    const Data::PlayerSave* save = _services.playerSave.get();
    ProgressStageBar* bar = _parts.progressStageBar.Get();
    if (save == nullptr) {
        return;
    }
    const int era = save->GetIndexEnvironmentView();
    // Done before the check for the bar, so the battle button follows the island even when there
    // is no bar to update.
    ChangeActiveStateBattleButton(islandIndex == era);
    if (bar == nullptr) {
        return;
    }
    const std::string name(save->GetNameEnvironmentView(islandIndex));
    if (islandIndex == era) {
        bar->UpdateText(save->GetCurrentLevelFromEnvironment(), name,
                        save->GetThresholdEnvironmentView(), _isFirstTimeShow, false);
    } else if (islandIndex < era) {
        // A completed era, every cell done over its own length.
        const int length = save->GetThresholdEnvironmentView(islandIndex);
        // The era's length is passed both as the level reached and as the threshold: a length of 5
        // shows 5 out of 5.
        bar->UpdateText(length, name, length, _isFirstTimeShow, true);
    } else {
        // A later era has no progress, so -1 stands in for the level and a fixed number of cells
        // is shown in place of its real length.
        bar->UpdateText(-1, name, kLockedEraCells, _isFirstTimeShow, false);
    }
}

// Keeps the button's interactable state, effect, tint and shine in agreement, so they should be
// changed together through here. The button object stays visible when inactive, with its icon and
// text in the fade colour.
void StartPanel::ChangeActiveStateBattleButton(bool isActive) const {
    ChangeStartBattleButtonActiveState(isActive);
    if (engine::UiParticle* vfx = _parts.battleButtonVfx.Get()) {
        vfx->GetGameObject().SetActive(isActive);
    }
    const engine::Colour tint = isActive ? engine::Colour::White() : _parts.fadeColor;
    if (engine::Image* icon = _parts.battleIdcon.Get()) {
        icon->SetColour(tint);
    }
    if (engine::Text* text = _parts.battleText.Get()) {
        text->SetColour(tint);
    }
    if (engine::FeedbackPlayer* shine = _parts.shine.Get()) {
        if (isActive) {
            shine->Play();
        } else {
            shine->Stop();
        }
    }
}

void StartPanel::ChangeStartBattleButtonActiveState(bool isInteractable) const {
    if (engine::Button* button = _parts.battleButton.Get()) {
        button->SetInteractable(isInteractable);
    }
}

void StartPanel::ChangeLockSwitchIslandButtons(bool isUnlock) const {
    if (const IslandsViewController* islands = _parts.islandsViewController.Get()) {
        islands->ChangeLockSwitchIslandButtons(isUnlock);
    }
}

// Works out the amount that OnRewardGeted pays later. If a service is missing or the player is
// below the drop level, it returns early and _reward keeps its value.
void StartPanel::TryActivateRewardCurrencyButton() {
    const Data::GameBalance* balance = _services.balance.get();
    if (balance == nullptr || !balance->RoundReward() || !_services.playerSave ||
        !_services.skillCostGetter || !_services.skillBuyCounter || !_rewardRandom) {
        return;
    }
    const Data::RoundRewardConfig& rewards = *balance->RoundReward();
    if (_services.playerSave->GetCurrentLevel() < rewards.GetDropLevel(TypeResource::Rubin)) {
        return;
    }
    const Data::IntPair range = rewards.GetRandomAdd(TypeResource::Rubin);
    // A random part plus the skill cost at the present purchase count: a draw of 5 with a cost of
    // 20 gives 25. The reward thus follows the skill price as it changes.
    _reward = _rewardRandom->Range(range.x, range.y) +
              _services.skillCostGetter->GetCost(_services.skillBuyCounter->GetCount());
}

void StartPanel::OnRewardGeted() const {
    if (_services.resourceController) {
        _services.resourceController->Add(_parts.typeResource, _reward);
    }
}

void StartPanel::Awake() {
    BasePanel::Awake();
    // Created here and required by TryActivateRewardCurrencyButton, which does nothing until it
    // exists. The panel keeps this one generator, so each show draws the next value from it.
    _rewardRandom.emplace(GetRuntime().Stream(kRewardStream));
    // No daily rewards yet.
    if (engine::GameObject* daily = _parts.buttonsDaily.Get()) {
        daily->SetActive(false);
    }
    Subscribe();
}

engine::Task<> StartPanel::OnShow() {
    co_await BasePanel::OnShow();
    // Refreshed after the base class's show has finished, so the button's growth starts then and
    // not during that wait.
    UpdateInfo();
}

void StartPanel::OnDestroy() {
    Unsubscribe();
}

void StartPanel::Subscribe() {
    if (_isSubscribed) {
        return;
    }
    // The flag keeps a repeated call from adding the listeners twice, which would run each handler
    // twice per event.
    _isSubscribed = true;
    if (engine::Button* button = _parts.battleButton.Get()) {
        button->OnClick().AddListener(this, &StartPanel::ShowInterstitial);
    }
    if (IslandsViewController* islands = _parts.islandsViewController.Get()) {
        islands->IslandChanged().AddListener(this, &StartPanel::OnIslandChanged);
    }
}

void StartPanel::Unsubscribe() {
    // Reads and clears the flag in one step, so a second call, or one without a Subscribe before
    // it, removes nothing.
    if (!std::exchange(_isSubscribed, false)) {
        return;
    }
    if (engine::Button* button = _parts.battleButton.Get()) {
        button->OnClick().RemoveListener(this, &StartPanel::ShowInterstitial);
    }
    if (IslandsViewController* islands = _parts.islandsViewController.Get()) {
        islands->IslandChanged().RemoveListener(this, &StartPanel::OnIslandChanged);
    }
}

}  // namespace Vesk::Brimholds::UI
