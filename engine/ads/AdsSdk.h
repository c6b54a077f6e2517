#pragma once
// The ad SDK as the game sees it: it makes ad objects for ad-unit ids, checks its integration,
// starts with the application key and the formats wanted (InitCompleted or InitFailed follows on
// the main thread) and hears when the application pauses or resumes.

#include "engine/ads/Ad.h"
#include "engine/ads/AdNotices.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace engine {

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    [[nodiscard]] virtual std::shared_ptr<RewardedAd> CreateRewardedAd(std::string adUnitId) = 0;
    [[nodiscard]] virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(
        std::string adUnitId) = 0;

    // Reports in the log what the integration lacks; changes nothing.
    virtual void ValidateIntegration() = 0;
    virtual void Initialize(const SdkInitRequest& request) = 0;
    virtual void SetPaused(bool paused) = 0;

    // Notices.
    [[nodiscard]] Event<const SdkConfiguration&>& InitCompleted() { return _initCompleted; }
    [[nodiscard]] Event<const AdError&>& InitFailed() { return _initFailed; }

protected:
    AdsSdk() = default;

private:
    Event<const SdkConfiguration&> _initCompleted;
    Event<const AdError&> _initFailed;
};

}  // namespace engine
