#pragma once
// The local stand-in's ad: a canvas over everything else, in the scene kept across loads, that
// says which kind of ad plays for which placement and offers "Close". It ends by itself once
// kShowSeconds of real time have passed while the application is not paused, or at once when
// the player closes it; either way it removes itself and reports how it ended.

#include "engine/ads/AdNotices.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Runtime;

class LocalAdOverlay final : public Component {
public:
    static constexpr double kShowSeconds = 3.0;
    static constexpr int kSortingOrder = 30000;
    static constexpr std::string_view kObjectName = "[Ads] LocalAdOverlay";

    // Told once, with true when the player closed the ad before its end.
    using EndedLink = std::function<void(bool closedByPlayer)>;

    // The title the overlay shows for a format.
    [[nodiscard]] static std::string_view Title(AdFormat format);
    // Builds the overlay and puts it on screen. `paused` is the SDK's pause flag, read each frame.
    static LocalAdOverlay& Open(Runtime& runtime, AdFormat format, std::string_view placement,
                                std::shared_ptr<const bool> paused, EndedLink onEnded);

    LocalAdOverlay() = default;
    LocalAdOverlay(const LocalAdOverlay&) = delete;

protected:
    void Update() override;

private:
    void OnCloseClicked();
    void End(bool closedByPlayer);

    std::shared_ptr<const bool> _paused;
    EndedLink _onEnded;
    double _shownSeconds = 0.0;
    double _lastRealTime = 0.0;
    bool _ended = false;
};

}  // namespace engine
