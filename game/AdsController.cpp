/*
 * Runs the rewarded and interstitial ads from SDK start to the callers' callbacks. Inject has to
 * come first, then Init, which creates the ads, subscribes to their notices and starts the SDK;
 * the first loads wait for the SDK's completion notice. After that, reward, close and
 * display-failure notices restart one shared countdown and load the next ad. Update drains the
 * countdown each frame, and it holds back interstitials but not rewarded ads. OnDestroy takes the
 * subscriptions back.
 */
#include "game/AdsController.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Vesk {

void AdsController::Inject(std::shared_ptr<engine::AdsSdk> sdk, AdsConfig config) {
    _sdk = std::move(sdk);
    _config = std::move(config);
}

bool AdsController::IsRewardReady() const {
    return _rewardedAd && _rewardedAd->IsReady();
}

bool AdsController::IsInterstitialReady() const {
    // The comparison is strict: a countdown started at 40 has to pass below 0, so at exactly 0 the
    // interstitial is still held back.
    return _interstitialAd && _interstitialAd->IsReady() && _currentTime < 0.0f;
}

void AdsController::Init() {
    // The rewarded ad doubles as the "initialised" mark, so a second call cannot subscribe twice.
    // A call that stops for want of an SDK leaves it null, and Init can still succeed after a
    // later Inject.
    if (_rewardedAd) {
        engine::Log::Warning("Ads: already initialised");
        return;
    }
    if (!_sdk) {
        engine::Log::Error("Ads: no ad SDK was given; no ad will show");
        return;
    }
    _rewardedAd = _sdk->CreateRewardedAd(_config.RewardedId());
    _interstitialAd = _sdk->CreateInterstitialAd(_config.InterstitialId());

    // Listeners are attached before Initialize, so a notice raised during that call is already
    // heard.
    _sdk->InitCompleted().AddListener(this, &AdsController::OnSdkInitialized);
    _sdk->InitFailed().AddListener(this, &AdsController::OnSdkInitFailed);
    _rewardedAd->LoadFailed().AddListener(this, &AdsController::OnRewardedLoadFailed);
    _rewardedAd->DisplayFailed().AddListener(this, &AdsController::OnRewardedDisplayFailed);
    _rewardedAd->Rewarded().AddListener(this, &AdsController::OnRewardGranted);
    _interstitialAd->DisplayFailed().AddListener(this, &AdsController::OnInterstitialDisplayFailed);
    _interstitialAd->Closed().AddListener(this, &AdsController::OnInterstitialClosed);

    _sdk->ValidateIntegration();
    _sdk->Initialize({.appKey = _config.MediationAppKey(),
                      .userId = std::nullopt,
                      .formats = {engine::AdFormat::Rewarded, engine::AdFormat::Interstitial}});
    RestartCooldown();
}

void AdsController::ShowReward(std::string_view placement, AdCallback callback) {
    // Replaces the callback of an earlier show. Only a granted reward runs it; a failed display
    // does not.
    _rewardCallback = std::move(callback);
    if (!_rewardedAd) {
        engine::Log::Warning("Ads: a rewarded ad was asked for before Init");
        OnRewardedDisplayFailed({{}, std::string(placement)}, {});
        return;
    }
    _rewardedAd->Show(placement);
}

void AdsController::ShowInterstitial(std::string_view placement, AdCallback callback) {
    _interstitialCallback = std::move(callback);
    if (!_interstitialAd) {
        engine::Log::Warning("Ads: an interstitial was asked for before Init");
        // Ends the show through the same path as a real close, so the caller's callback still runs
        // and a flow waiting on it goes on.
        EndInterstitial(std::string(placement));
        return;
    }
    _interstitialAd->Show(placement);
}

void AdsController::Awake() {
    GetRuntime().Lifecycle().PauseChanged().AddListener(this, &AdsController::OnApplicationPause);
}

void AdsController::Update() {
    _currentTime -= GetRuntime().GetTime().DeltaTime();
}

void AdsController::OnDestroy() {
    // The listeners are bound to this object and the SDK is shared, so it may live longer; they
    // have to come off before the object goes.
    Unsubscribe();
    Singleton<AdsController>::OnDestroy();
}

void AdsController::OnSdkInitialized(const engine::SdkConfiguration& configuration) {
    // Both ads exist here, because Init creates them before it subscribes this handler.
    _interstitialAd->Load();
    _rewardedAd->Load();
    engine::Log::Info("Sdk Initialization Completed {0}",
                      _config.Redact(configuration.description));
}

void AdsController::OnSdkInitFailed(const engine::AdError& error) {
    engine::Log::Error("Sdk Initialization Fail {0}", _config.Redact(error.message));
}

void AdsController::OnRewardedLoadFailed(const engine::AdError&) {
    _rewardedAd->Load();
}

void AdsController::OnRewardedDisplayFailed(const engine::AdInfo&, const engine::AdError&) {
    RestartCooldown();
    // The ad is null when ShowReward calls this handler directly before Init; the countdown
    // restarts even then.
    if (_rewardedAd) {
        _rewardedAd->Load();
    }
}

void AdsController::OnRewardGranted(const engine::AdInfo& info, const engine::AdReward&) {
    if (_rewardCallback) {
        _rewardCallback(info.placement);
    }
    RestartCooldown();
    _rewardedAd->Load();
}

void AdsController::OnInterstitialDisplayFailed(const engine::AdInfo& info,
                                                const engine::AdError&) {
    EndInterstitial(info.placement);
}

void AdsController::OnInterstitialClosed(const engine::AdInfo& info) {
    EndInterstitial(info.placement);
}

void AdsController::OnApplicationPause(bool paused) {
    // Awake subscribes to pause changes on its own, so one can arrive before Inject has supplied
    // an SDK.
    if (_sdk) {
        _sdk->SetPaused(paused);
    }
}

// A closed interstitial and one that could not show end alike: the caller goes on, the cooldown
// restarts and the next interstitial loads.
void AdsController::EndInterstitial(const std::string& placement) {
    // The callback runs before the countdown restarts, so CurrentTime read inside it still gives
    // the old value.
    if (_interstitialCallback) {
        _interstitialCallback(placement);
    }
    RestartCooldown();
    if (_interstitialAd) {
        _interstitialAd->Load();
    }
}

void AdsController::Unsubscribe() {
    GetRuntime().Lifecycle().PauseChanged().RemoveListener(this,
                                                           &AdsController::OnApplicationPause);
    // The SDK and each ad are checked separately, since the object can be destroyed before Inject
    // or Init has run.
    if (_sdk) {
        _sdk->InitCompleted().RemoveListener(this, &AdsController::OnSdkInitialized);
        _sdk->InitFailed().RemoveListener(this, &AdsController::OnSdkInitFailed);
    }
    if (_rewardedAd) {
        _rewardedAd->LoadFailed().RemoveListener(this, &AdsController::OnRewardedLoadFailed);
        _rewardedAd->DisplayFailed().RemoveListener(this, &AdsController::OnRewardedDisplayFailed);
        _rewardedAd->Rewarded().RemoveListener(this, &AdsController::OnRewardGranted);
    }
    if (_interstitialAd) {
        _interstitialAd->DisplayFailed().RemoveListener(
            this, &AdsController::OnInterstitialDisplayFailed);
        _interstitialAd->Closed().RemoveListener(this, &AdsController::OnInterstitialClosed);
    }
}

}  // namespace Vesk
