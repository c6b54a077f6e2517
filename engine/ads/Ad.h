#pragma once
// One ad unit of the ad SDK: it loads, tells whether it is ready and shows for a placement. Every
// outcome arrives later, on the main thread, as one of its notices; a show always ends in Closed
// or DisplayFailed. Made by an AdsSdk; the notices are raised by the SDK behind it.

#include "engine/ads/AdNotices.h"
#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace engine {

class Ad {
public:
    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    // Queries.
    [[nodiscard]] const std::string& AdUnitId() const { return _adUnitId; }
    [[nodiscard]] virtual bool IsReady() const = 0;

    // Commands.
    virtual void Load() = 0;
    virtual void Show(std::string_view placement) = 0;

    // Notices.
    [[nodiscard]] Event<const AdInfo&>& Loaded() { return _loaded; }
    [[nodiscard]] Event<const AdError&>& LoadFailed() { return _loadFailed; }
    [[nodiscard]] Event<const AdInfo&>& Displayed() { return _displayed; }
    [[nodiscard]] Event<const AdInfo&, const AdError&>& DisplayFailed() { return _displayFailed; }
    [[nodiscard]] Event<const AdInfo&>& Closed() { return _closed; }
    [[nodiscard]] Event<const AdInfo&>& Clicked() { return _clicked; }
    [[nodiscard]] Event<const AdInfo&>& InfoChanged() { return _infoChanged; }

protected:
    explicit Ad(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

private:
    std::string _adUnitId;
    Event<const AdInfo&> _loaded;
    Event<const AdError&> _loadFailed;
    Event<const AdInfo&> _displayed;
    Event<const AdInfo&, const AdError&> _displayFailed;
    Event<const AdInfo&> _closed;
    Event<const AdInfo&> _clicked;
    Event<const AdInfo&> _infoChanged;
};

// A full-screen ad shown between screens.
class InterstitialAd : public Ad {
protected:
    using Ad::Ad;
};

// An ad the player chooses to watch for a reward: Rewarded comes before Closed when it pays.
class RewardedAd : public Ad {
public:
    [[nodiscard]] Event<const AdInfo&, const AdReward&>& Rewarded() { return _rewarded; }

protected:
    using Ad::Ad;

private:
    Event<const AdInfo&, const AdReward&> _rewarded;
};

}  // namespace engine
