/*
 * Plays the part of an ad SDK with coroutines that wait one frame and an overlay in place of a
 * real ad. Initialising, loading and a failed show each raise their notice after that wait; a
 * successful show hands over to LocalAdOverlay, whose end comes back through a link as Closed,
 * with Rewarded before it where due. The SDK and its ads share one pause flag, and each has its
 * own cancellation source, cancelled on destruction.
 */
#include "engine/ads/LocalAdsSdk.h"

#include "engine/ads/LocalAdOverlay.h"
#include "engine/async/FrameWait.h"
#include "engine/core/Runtime.h"

#include <type_traits>

namespace engine {

namespace {

constexpr int kNotLoadedCode = 1;
constexpr int kRewardAmount = 1;

// One ad unit of the stand-in; Base is InterstitialAd or RewardedAd.
template <class Base>
class LocalAd final : public Base, public std::enable_shared_from_this<LocalAd<Base>> {
public:
    static constexpr AdFormat kFormat =
        std::is_same_v<Base, RewardedAd> ? AdFormat::Rewarded : AdFormat::Interstitial;

    LocalAd(Runtime& runtime, std::string adUnitId, std::shared_ptr<const bool> paused)
        : Base(std::move(adUnitId)), _runtime(runtime), _paused(std::move(paused)) {}
    // The waiting coroutines use `this`, so they must be cancelled before the object goes.
    ~LocalAd() override { _lifetime.Cancel(); }

    [[nodiscard]] bool IsReady() const override { return _ready; }

    void Load() override { CompleteLoad().Forget(); }

    void Show(std::string_view placement) override {
        AdInfo info{this->AdUnitId(), std::string(placement)};
        if (!_ready) {
            FailDisplay(std::move(info)).Forget();
            return;
        }
        // Cleared before the overlay opens: one load is good for one show, and a second Show
        // without another Load takes the failure path above.
        _ready = false;
        // The overlay lives in the scene and may outlast the ad object, so the link holds it
        // weakly and does nothing once it is gone. This needs the ad to be owned by a shared_ptr,
        // as the Create methods see to.
        LocalAdOverlay::Open(_runtime, kFormat, placement, _paused,
                             [weak = this->weak_from_this(), info](bool closedByPlayer) {
                                 if (const auto self = weak.lock()) {
                                     self->End(info, closedByPlayer);
                                 }
                             });
        this->Displayed().Invoke(info);
    }

private:
    Task<> CompleteLoad() {
        co_await NextFrame(_runtime.Tasks(), _lifetime.Token());
        _ready = true;
        this->Loaded().Invoke(AdInfo{this->AdUnitId(), {}});
    }

    // `info` is taken by value because the coroutine goes on after Show has returned.
    Task<> FailDisplay(AdInfo info) {
        co_await NextFrame(_runtime.Tasks(), _lifetime.Token());
        this->DisplayFailed().Invoke(info, AdError{kNotLoadedCode, "the ad is not loaded"});
    }

    void End(const AdInfo& info, bool closedByPlayer) {
        // Must be `if constexpr`: InterstitialAd has no Rewarded(), so this branch would not
        // compile for it.
        if constexpr (kFormat == AdFormat::Rewarded) {
            if (!closedByPlayer) {
                this->Rewarded().Invoke(
                    info, AdReward{std::string(LocalAdsSdk::kRewardLabel), kRewardAmount});
            }
        }
        this->Closed().Invoke(info);
    }

    Runtime& _runtime;
    std::shared_ptr<const bool> _paused;
    CancellationTokenSource _lifetime;
    bool _ready = false;
};

}  // namespace

LocalAdsSdk::LocalAdsSdk(Runtime& runtime) : _runtime(runtime) {}

LocalAdsSdk::~LocalAdsSdk() {
    _lifetime.Cancel();
}

std::shared_ptr<RewardedAd> LocalAdsSdk::CreateRewardedAd(std::string adUnitId) {
    // The ad shares ownership of the flag, so it can still be read after the SDK is destroyed.
    return std::make_shared<LocalAd<RewardedAd>>(_runtime, std::move(adUnitId), _paused);
}

std::shared_ptr<InterstitialAd> LocalAdsSdk::CreateInterstitialAd(std::string adUnitId) {
    return std::make_shared<LocalAd<InterstitialAd>>(_runtime, std::move(adUnitId), _paused);
}

// The request is not used: the key, user and formats make no difference here.
void LocalAdsSdk::Initialize(const SdkInitRequest&) {
    CompleteInitialization().Forget();
}

Task<> LocalAdsSdk::CompleteInitialization() {
    co_await NextFrame(_runtime.Tasks(), _lifetime.Token());
    InitCompleted().Invoke(SdkConfiguration{std::string(kConfiguration)});
}

}  // namespace engine
