#pragma once
// What the win and the lose panel share: shown alone when a battle ends, each computes the
// battle's reward and credits it (once per battle, however often it shows), shows one counting
// cell per rewarded currency and the chest bar, brings its contents in, fades in over 0.3 s and
// plays its clip. Its continue button hides it, and its hide dispatches RoundEndRewardReached,
// which leads to the chest screen. The two differ in how the reward is computed and what a show
// adds (the win panel's end area and victory effect).

#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Transform;
}  // namespace engine
namespace Vesk {
class EndBattleRewardsViewer;
class PopInAnimator;
class ProgressBarChest;
class SoundManager;
}  // namespace Vesk
namespace Vesk::Brimholds::Data {
class SoundsConfig;
}
namespace Vesk::Vesk_Brimholds::RoundReward {
class RewardManager;
}
namespace Vesk::Vesk_Brimholds::Skills {
class IResourceController;
}

namespace Vesk::Brimholds::UI {

class BattleEndPanel : public BasePanel {
public:
    static constexpr float kFadeSeconds = 0.3f;

    struct Parts {
        engine::Ref<PopInAnimator> winAnimator;
        engine::Ref<ProgressBarChest> progressBarChest;
        engine::Ref<EndBattleRewardsViewer> rewardsView;
        engine::Ref<engine::Button> notRewardButton;
        engine::Ref<engine::Transform> objectContainer;
    };
    struct Services {
        SoundManager* soundManager = nullptr;
        std::shared_ptr<const Brimholds::Data::SoundsConfig> sounds;
        std::shared_ptr<Vesk_Brimholds::RoundReward::RewardManager> rewardManager;
        std::shared_ptr<Vesk_Brimholds::Skills::IResourceController> resourceController;
    };

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    // Throws ArgumentNullError naming the first missing service ("soundManager", "sounds",
    // "rewardManager", "resourceController").
    void Construct(Services services);

    // Hides the panel (the continue button's end).
    void GoToStart();

protected:
    // Takes the canvas group and binds the continue button.
    void Awake() override;
    engine::Task<> OnShow() override;
    engine::Task<> OnHide() override;
    void OnDestroy() override;

    // The continue button.
    virtual void OnContinue() { GoToStart(); }
    // Computes the battle's reward into the reward manager (not yet credited).
    virtual void PrepareReward(Vesk_Brimholds::RoundReward::RewardManager& rewards) = 0;
    [[nodiscard]] virtual const std::string& Clip(
        const Brimholds::Data::SoundsConfig& sounds) const = 0;
    // Runs first in the show, and after the clip.
    virtual void BeforeReward() {}
    virtual void AfterClip() {}

private:
    void SetAnimatorEnabled(bool enabled) const;

    Parts _parts;
    // Without the sound manager, which is held weakly.
    Services _services;
    engine::Ref<SoundManager> _soundManager;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Vesk::Brimholds::UI
