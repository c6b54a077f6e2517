#pragma once
// An ad SDK that a test works by hand: it records every call the game makes of it, in order, as a
// line ("Initialize", "Interstitial Load", "Rewarded Show UpgradeUnit", "SetPaused true"), keeps
// the start requests, and raises a notice only when the test says so. Ads are ready only once the
// test has completed a load, and a show leaves them not ready, as a real network's would be.

#include "engine/ads/AdsSdk.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class ScriptedAdsSdk final : public AdsSdk {
public:
    // Hears each call line as it is recorded.
    using CallLink = std::function<void(std::string_view call)>;

    // One ad object; Base is InterstitialAd or RewardedAd.
    template <class Base>
    class ScriptedAd final : public Base {
    public:
        static constexpr std::string_view kName =
            std::is_same_v<Base, RewardedAd> ? "Rewarded" : "Interstitial";

        ScriptedAd(ScriptedAdsSdk& sdk, std::string adUnitId)
            : Base(std::move(adUnitId)), _sdk(sdk) {}

        [[nodiscard]] bool IsReady() const override { return _ready; }
        void Load() override { _sdk.Record(std::string(kName) + " Load"); }
        void Show(std::string_view placement) override {
            _sdk.Record(std::string(kName) + " Show " + std::string(placement));
            _ready = false;
        }

        // Notices the test raises.
        void CompleteLoad() {
            _ready = true;
            this->Loaded().Invoke(Info({}));
        }
        void FailLoad() { this->LoadFailed().Invoke(AdError{2, "no fill"}); }
        void FailDisplay(std::string_view placement) {
            this->DisplayFailed().Invoke(Info(placement), AdError{3, "display failed"});
        }
        void Close(std::string_view placement) { this->Closed().Invoke(Info(placement)); }
        void Grant(std::string_view placement) requires std::is_same_v<Base, RewardedAd> {
            this->Rewarded().Invoke(Info(placement), AdReward{"reward", 1});
        }
        // Every notice that changes nothing in the game, one after another.
        void RaiseQuietNotices(std::string_view placement) {
            this->Displayed().Invoke(Info(placement));
            this->Clicked().Invoke(Info(placement));
            this->InfoChanged().Invoke(Info(placement));
        }

    private:
        [[nodiscard]] AdInfo Info(std::string_view placement) const {
            return {this->AdUnitId(), std::string(placement)};
        }

        ScriptedAdsSdk& _sdk;
        bool _ready = false;
    };
    using Rewarded = ScriptedAd<RewardedAd>;
    using Interstitial = ScriptedAd<InterstitialAd>;

    explicit ScriptedAdsSdk(CallLink onCall = {}) : _onCall(std::move(onCall)) {}

    // What was asked of it.
    [[nodiscard]] const std::vector<std::string>& Calls() const { return _calls; }
    [[nodiscard]] const std::vector<SdkInitRequest>& InitRequests() const { return _initRequests; }
    // The last ad object of each kind that was made; null before.
    [[nodiscard]] Rewarded* RewardedAdObject() const { return _rewarded.get(); }
    [[nodiscard]] Interstitial* InterstitialAdObject() const { return _interstitial.get(); }
    // How many calls there were of a line.
    [[nodiscard]] int Count(std::string_view call) const;

    // The SDK's own notices.
    void CompleteInit(std::string description) {
        InitCompleted().Invoke(SdkConfiguration{std::move(description)});
    }
    void FailInit(AdError error) { InitFailed().Invoke(error); }

    [[nodiscard]] std::shared_ptr<RewardedAd> CreateRewardedAd(std::string adUnitId) override;
    [[nodiscard]] std::shared_ptr<InterstitialAd> CreateInterstitialAd(
        std::string adUnitId) override;
    void ValidateIntegration() override { Record("ValidateIntegration"); }
    void Initialize(const SdkInitRequest& request) override;
    void SetPaused(bool paused) override { Record(paused ? "SetPaused true" : "SetPaused false"); }

private:
    void Record(std::string call);

    CallLink _onCall;
    std::vector<std::string> _calls;
    std::vector<SdkInitRequest> _initRequests;
    std::shared_ptr<Rewarded> _rewarded;
    std::shared_ptr<Interstitial> _interstitial;
};

}  // namespace engine
