/*
 * Turns each request the game makes into a recorded line and hands out ad objects that report back
 * to the same log. The latest object of each kind is shared with the caller, so a test can raise
 * its notices.
 */
#include "engine/testing/ScriptedAdsSdk.h"

#include <algorithm>

namespace engine {

int ScriptedAdsSdk::Count(std::string_view call) const {
    return static_cast<int>(std::ranges::count(_calls, call));
}

std::shared_ptr<RewardedAd> ScriptedAdsSdk::CreateRewardedAd(std::string adUnitId) {
    Record("CreateRewardedAd");
    _rewarded = std::make_shared<Rewarded>(*this, std::move(adUnitId));
    return _rewarded;
}

std::shared_ptr<InterstitialAd> ScriptedAdsSdk::CreateInterstitialAd(std::string adUnitId) {
    Record("CreateInterstitialAd");
    _interstitial = std::make_shared<Interstitial>(*this, std::move(adUnitId));
    return _interstitial;
}

void ScriptedAdsSdk::Initialize(const SdkInitRequest& request) {
    // Stored before the line is recorded, so a call listener can already read this request.
    _initRequests.push_back(request);
    Record("Initialize");
}

void ScriptedAdsSdk::Record(std::string call) {
    _calls.push_back(std::move(call));
    if (_onCall) {
        _onCall(_calls.back());
    }
}

}  // namespace engine
