#pragma once
// The lobby: the era carousel, the stage bar of the shown era, the battle button and the
// daily-reward button. Every show refreshes it: the carousel back at the player's era, the stage
// bar (its entrance played on every show but the first), the battle button active and popping in
// (0.6 s out-back), the one-press guard cleared. Browsing to another era updates the stage bar
// (a completed era: every cell done over that era's own length; an era ahead: 15 cells ahead,
// "LVL -1"); the battle button is active only on the player's own era.
// A battle press shows an interstitial ("ClickBattle") first when one is ready and the level
// index is at least 2, and opens the unit pick when it closes or fails; otherwise it opens the
// pick at once. Only the first press (or ad callback) after a refresh does anything; the pick
// shows on top, then the bottom bar and the lobby hide. The daily-reward button stays hidden
// until the daily-reward panel exists.

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/UI/BasePanel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class FeedbackPlayer;
class GameObject;
class Image;
class Text;
class UiParticle;
}  // namespace engine
namespace Vesk {
class IslandsViewController;
class ProgressStageBar;
}  // namespace Vesk
namespace Vesk::Brimholds::Data {
class GameBalance;
class PlayerSave;
}  // namespace Vesk::Brimholds::Data
namespace Vesk::Vesk_Brimholds::Skills {
class IResourceController;
class SkillBuyCounter;
class SkillCostGetter;
}  // namespace Vesk::Vesk_Brimholds::Skills

namespace Vesk::Brimholds::UI {

class UIHandler;

class StartPanel final : public BasePanel {
public:
    static constexpr const char* kPlacementClickBattle = "ClickBattle";
    static constexpr int kFirstLevelWithAds = 2;
    static constexpr int kLockedEraCells = 15;

    struct Parts {
        engine::Ref<ProgressStageBar> progressStageBar;
        TypeResource typeResource = TypeResource::Rubin;
        engine::Ref<IslandsViewController> islandsViewController;
        engine::Ref<engine::Image> battleIdcon;
        engine::Ref<engine::Text> battleText;
        engine::Ref<engine::UiParticle> battleButtonVfx;
        engine::Ref<engine::FeedbackPlayer> shine;
        engine::Colour fadeColor{0.55f, 0.55f, 0.55f, 1.0f};
        engine::Ref<engine::GameObject> buttonsDaily;
        engine::Ref<engine::Button> battleButton;
        engine::Ref<engine::Button> dailyRewardsButton;
    };
    struct Services {
        std::shared_ptr<const Data::GameBalance> balance;
        std::shared_ptr<const Data::PlayerSave> playerSave;
        std::shared_ptr<Vesk_Brimholds::Skills::IResourceController> resourceController;
        std::shared_ptr<const Vesk_Brimholds::Skills::SkillCostGetter> skillCostGetter;
        std::shared_ptr<const Vesk_Brimholds::Skills::SkillBuyCounter> skillBuyCounter;
        engine::Ref<UIHandler> uIHandler;
    };

    [[nodiscard]] UIPanels PanelType() const override { return UIPanels::Start; }

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Construct(Services services);

    // Queries.
    [[nodiscard]] bool IsStartPressed() const { return _isStartPressed; }
    [[nodiscard]] std::int32_t Reward() const { return _reward; }

    // Commands.
    // The lobby refresh.
    void UpdateInfo();
    // The battle button's press.
    void ShowInterstitial();
    // Leaves the lobby for the unit pick; the placement is not used.
    void StartBattle(const std::string& placement);
    void OnIslandChanged(int islandIndex);
    void ChangeActiveStateBattleButton(bool isActive) const;
    void ChangeStartBattleButtonActiveState(bool isInteractable) const;
    void ChangeLockSwitchIslandButtons(bool isUnlock) const;
    void TryActivateRewardCurrencyButton();
    void OnRewardGeted() const;

protected:
    void Awake() override;
    engine::Task<> OnShow() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();

    Parts _parts;
    Services _services;
    std::optional<engine::Random> _rewardRandom;
    bool _isStartPressed = false;
    // An interstitial asked for since the last refresh: more presses wait for its end.
    bool _isAdRequested = false;
    bool _isFirstTimeShow = true;
    bool _isSubscribed = false;
    std::int32_t _reward = 0;
};

}  // namespace Vesk::Brimholds::UI
