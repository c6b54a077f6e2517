#pragma once
// The ad SDK that stands in where no ad network exists. Initialising and loading succeed on the
// next frame (configuration "local stand-in"); a show of a loaded ad opens a LocalAdOverlay: a
// rewarded ad that runs to its end pays (Rewarded, then Closed), one the player closes only
// closes; a show of an ad that is not loaded fails to display on the next frame. While the
// application is paused the overlay's time stands still. No notice arrives after the SDK or the
// ad object is gone.

#include "engine/ads/AdsSdk.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Runtime;

class LocalAdsSdk final : public AdsSdk {
public:
    static constexpr std::string_view kConfiguration = "local stand-in";
    static constexpr std::string_view kRewardLabel = "reward";

    // The runtime must outlive the SDK and its ad objects.
    explicit LocalAdsSdk(Runtime& runtime);
    ~LocalAdsSdk() override;

    [[nodiscard]] bool IsPaused() const { return *_paused; }

    [[nodiscard]] std::shared_ptr<RewardedAd> CreateRewardedAd(std::string adUnitId) override;
    [[nodiscard]] std::shared_ptr<InterstitialAd> CreateInterstitialAd(
        std::string adUnitId) override;
    void ValidateIntegration() override {}
    void Initialize(const SdkInitRequest& request) override;
    void SetPaused(bool paused) override { *_paused = paused; }

private:
    Task<> CompleteInitialization();

    Runtime& _runtime;
    std::shared_ptr<bool> _paused = std::make_shared<bool>(false);
    CancellationTokenSource _lifetime;
};

}  // namespace engine
