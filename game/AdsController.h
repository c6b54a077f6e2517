#pragma once
// The game's one contact with the ad SDK: one rewarded and one interstitial ad, a show cooldown
// and the callers' callbacks. After Init the cooldown runs for _cooldownAdsShow seconds of scaled
// game time (it stands still while the game is paused and runs faster at higher battle speeds)
// and restarts after an interstitial closes or fails to display and after a rewarded ad pays or
// fails to display; an interstitial counts as ready only once it has run out, a rewarded ad
// never waits for it. A reward calls the last ShowReward callback, an interstitial's close or
// display failure the last ShowInterstitial callback, with the notice's placement; stored
// callbacks stay for later notices. Both ads load again after each use. The application key and
// the ad-unit ids never reach the log.

#include "engine/ads/AdsSdk.h"
#include "game/AdsConfig.h"
#include "game/Core/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vesk {

class AdsController final : public Singleton<AdsController> {
public:
    static constexpr std::string_view kTypeName = "AdsController";
    static constexpr float kCooldownAdsShow = 40.0f;

    // Hears the placement of the notice that ended the show.
    using AdCallback = std::function<void(const std::string& placement)>;

    AdsController() = default;
    AdsController(const AdsController&) = delete;

    // Given once, before Init: the SDK and the build's key and ids.
    void Inject(std::shared_ptr<engine::AdsSdk> sdk, AdsConfig config);

    // Queries. Both are false before Init.
    [[nodiscard]] bool IsRewardReady() const;
    [[nodiscard]] bool IsInterstitialReady() const;
    // Seconds of cooldown left; below 0 once it has run out.
    [[nodiscard]] float CurrentTime() const { return _currentTime; }

    // Commands.
    // Makes the ad objects, listens to them, checks the integration, starts the SDK and the
    // cooldown. Only the first call does anything.
    void Init();
    // Before Init there is nothing to show: the show fails to display at once.
    void ShowReward(std::string_view placement, AdCallback callback);
    void ShowInterstitial(std::string_view placement, AdCallback callback);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSdkInitialized(const engine::SdkConfiguration& configuration);
    void OnSdkInitFailed(const engine::AdError& error);
    void OnRewardedLoadFailed(const engine::AdError& error);
    void OnRewardedDisplayFailed(const engine::AdInfo& info, const engine::AdError& error);
    void OnRewardGranted(const engine::AdInfo& info, const engine::AdReward& reward);
    void OnInterstitialDisplayFailed(const engine::AdInfo& info, const engine::AdError& error);
    void OnInterstitialClosed(const engine::AdInfo& info);
    void OnApplicationPause(bool paused);

    void EndInterstitial(const std::string& placement);
    void RestartCooldown() { _currentTime = _cooldownAdsShow; }
    void Unsubscribe();

    std::shared_ptr<engine::AdsSdk> _sdk;
    AdsConfig _config;
    float _cooldownAdsShow = kCooldownAdsShow;
    std::shared_ptr<engine::RewardedAd> _rewardedAd;
    std::shared_ptr<engine::InterstitialAd> _interstitialAd;
    AdCallback _rewardCallback;
    AdCallback _interstitialCallback;
    float _currentTime = 0.0f;
};

}  // namespace Vesk
