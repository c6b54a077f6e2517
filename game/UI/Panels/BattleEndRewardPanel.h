#pragma once
// The chest screen, shown alone with the counters after the win or lose panel: the counters step
// back by the battle's credit; clouds sweep in (1 s), hold (0.5 s) and sweep out (1 s); the chest
// of the battle drops in front of the lobby camera and the key lock appears; once the key reaches
// the lock the battle camera takes over, the chest opens and its orbs fly to the counters. When
// the last one has landed, a card announces a unit type unlocked at the player's level (until it
// is tapped); then RoundRequestRestart leads back to the lobby. Game time.

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "game/MoneyBalance/RewardAnimator.h"
#include "game/UI/BasePanel.h"
#include "game/UI/Currency/CurrencyViewBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}
namespace Vesk {
class ExpirienceObject;
class IWatcher;
class KeyLockElement;
class SoundManager;
class UnitsManager;
}  // namespace Vesk
namespace Vesk::Brimholds::Data {
class GameBalance;
class PlayerSave;
class SoundsConfig;
}  // namespace Vesk::Brimholds::Data
namespace Vesk::Vesk_Brimholds::RoundReward {
class RewardManager;
}

namespace Vesk::Brimholds::UI {

class UIHandler;
class UnlockUnitCard;

class BattleEndRewardPanel final : public BasePanel {
public:
    static constexpr float kDefaultTargetPositionX = 960.0f;

    // The orb template named by the reward table, or null.
    using RewardPrefabs = std::function<ExpirienceObject*(const std::string& name)>;

    struct Parts {
        engine::Ref<UnlockUnitCard> unlockUnitCard;
        engine::Ref<RewardAnimator> rewardAnimator;
        engine::Ref<KeyLockElement> keyLockElement;
        std::vector<engine::Ref<CurrencyViewBase>> currencyViews;
        engine::Ref<engine::RectTransform> leftCloudsPanel;
        engine::Ref<engine::RectTransform> rightCloudsPanel;
        float targetPositionX = kDefaultTargetPositionX;
        float durationMove = 1.0f;
        float delayUnfade = 0.5f;
        bool isOneCurrency = false;
    };
    struct Services {
        engine::Ref<UIHandler> uiHandler;
        std::shared_ptr<const UnitsManager> unitsManager;
        std::shared_ptr<const Data::GameBalance> balance;
        std::shared_ptr<const Data::PlayerSave> playerSave;
        std::shared_ptr<IWatcher> watcher;
        std::shared_ptr<const Data::SoundsConfig> sounds;
        engine::Ref<SoundManager> soundManager;
        std::shared_ptr<const Vesk_Brimholds::RoundReward::RewardManager> rewardManager;
        RewardPrefabs rewardPrefabs;
    };

    [[nodiscard]] UIPanels PanelType() const override { return UIPanels::BattleEndReward; }

    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Construct(Services services) { _services = std::move(services); }

    // The card's end, or the chest's without a card: the way back to the lobby.
    void CallRoundRequestRestart();

protected:
    // Records the clouds' places, hides the card and follows the chest.
    void Awake() override;
    engine::Task<> OnShow() override;
    void OnDestroy() override;

private:
    void FadeScreen();
    void UnFadeScreen();
    void InitRewardAnimator();
    void GetManyCurrencies(int chestNum);
    engine::Task<> ShowRewardChest();
    void OnEndAnimationReward();
    // Both cloud layers to their x places over the move time, linear, then the completion.
    void MoveClouds(float leftX, float rightX, float holdSeconds, std::function<void()> done);

    Parts _parts;
    Services _services;
    engine::Vec2 _startLeftCloudsPosition{};
    engine::Vec2 _startRightCloudsPosition{};
    engine::Sequence _sequence;
};

}  // namespace Vesk::Brimholds::UI
