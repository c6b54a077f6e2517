#pragma once
// The second-chance offer: a countdown from 10 s ("{0}" rounded up, pulsing, with a draining
// ring) that closes the offer when it runs out. The close button and the end of the countdown
// raise OnClickCloseButton once (the sides treat it as a lost battle); RewardGeted would grant
// the revive. Neither button hides the panel. Nothing in the game shows it yet.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/UI/BasePanel.h"

#include <optional>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Vesk::Brimholds::UI {

class RevivePanel final : public BasePanel {
public:
    static constexpr float kDefaultTimeWait = 10.0f;
    static constexpr float kFontPulse = 15.0f;

    struct Parts {
        engine::Ref<engine::Button> reviveButton;
        engine::Ref<engine::Button> closeButton;
        engine::Ref<engine::Text> timerText;
        engine::Ref<engine::Image> fillCircle;
        float timeWait = kDefaultTimeWait;
        bool unscaledTime = false;
    };

    [[nodiscard]] UIPanels PanelType() const override { return UIPanels::Revive; }

    void SetParts(Parts parts) { _parts = std::move(parts); }

    // Queries.
    [[nodiscard]] float CurrentTime() const { return _currentTime; }
    [[nodiscard]] engine::Event<>& OnClickCloseButton() { return _onClickCloseButton; }
    [[nodiscard]] engine::Event<>& RewardGeted() { return _rewardGeted; }

    // The two buttons' handlers.
    void OnClickButtonRevive();
    void OnClickButtonClose();

protected:
    void Awake() override;
    engine::Task<> OnShow() override;
    void OnDestroy() override;

private:
    engine::Task<> Countdown(engine::CancellationToken token);
    // Both buttons off, the panel faded out over 0.3 s, the countdown cancelled.
    void Close();
    void WriteTime() const;
    [[nodiscard]] engine::Clock PanelClock() const;

    Parts _parts;
    float _currentTime = 0.0f;
    float _fontSizeDefault = 0.0f;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::optional<engine::CancellationTokenSource> _tokenSource;
    engine::Event<> _onClickCloseButton;
    engine::Event<> _rewardGeted;
};

}  // namespace Vesk::Brimholds::UI
