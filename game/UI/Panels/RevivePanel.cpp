/*
 * Runs a timed offer that ends by a button or by running out of time. Each show refills the time
 * and the ring, fades the panel in and only then starts a countdown that updates the text and ring
 * every frame. Both buttons and the timeout go through Close, which disables the buttons, fades
 * the panel out and cancels the countdown. The tweens and the countdown follow the same choice of
 * scaled or unscaled time.
 */
#include "game/UI/Panels/RevivePanel.h"

#include "engine/async/Delay.h"
#include "engine/async/FrameWait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vesk::Brimholds::UI {

namespace {

constexpr float kFadeInDelay = 1.0f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;

}  // namespace

// Closing cancels the countdown, so after this click the timeout does not raise the close event.
void RevivePanel::OnClickButtonRevive() {
    Close();
}

// Also called by Countdown when the time is up. Close runs before the event, so the buttons are
// already off and the countdown cancelled when the listeners react.
void RevivePanel::OnClickButtonClose() {
    Close();
    _onClickCloseButton.Invoke();
}

void RevivePanel::Awake() {
    BasePanel::Awake();
    if (const engine::Text* text = _parts.timerText.Get()) {
        // Read before any countdown runs, because the pulse overwrites the text's font size and a
        // later read could pick up a pulsed value.
        _fontSizeDefault = text->FontSize();
    }
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::Button* button = _parts.reviveButton.Get()) {
        button->OnClick().AddListener(this, &RevivePanel::OnClickButtonRevive);
    }
    if (engine::Button* button = _parts.closeButton.Get()) {
        button->OnClick().AddListener(this, &RevivePanel::OnClickButtonClose);
    }
}

engine::Task<> RevivePanel::OnShow() {
    co_await BasePanel::OnShow();
    if (engine::Button* button = _parts.closeButton.Get()) {
        button->SetInteractable(true);
    }
    // Time, ring and text are reset before the fade, so the panel appears with the full time
    // already on it.
    _currentTime = _parts.timeWait;
    if (engine::Image* fill = _parts.fillCircle.Get()) {
        fill->SetFillAmount(1.0f);
    }
    WriteTime();
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        // The fade waits 1 s and then takes 0.5 s, so the countdown begins about 1.5 s after the
        // panel is shown; without a canvas group it begins at once.
        co_await engine::AwaitTween(engine::Fade(*group, 1.0f, kFadeInSeconds)
                                        .SetDelay(kFadeInDelay)
                                        .SetUpdate(PanelClock()));
    }
    // Close cancels the source for good, so each show needs a new one.
    _tokenSource.emplace();
    Countdown(_tokenSource->Token()).WithCancellation(LifetimeToken()).Forget();
}

void RevivePanel::OnDestroy() {
    // A fade may still be running on the group, so its tweens are killed before the object goes
    // away.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        GetRuntime().Tweens().KillTweensOf(group->GetGameObject());
    }
    if (engine::Button* button = _parts.reviveButton.Get()) {
        button->OnClick().RemoveListener(this, &RevivePanel::OnClickButtonRevive);
    }
    if (engine::Button* button = _parts.closeButton.Get()) {
        button->OnClick().RemoveListener(this, &RevivePanel::OnClickButtonClose);
    }
}

engine::Task<> RevivePanel::Countdown(engine::CancellationToken token) {
    const engine::Time& time = GetRuntime().GetTime();
    while (_currentTime > 0.0f) {
        _currentTime -= _parts.unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
        WriteTime();
        if (engine::Text* text = _parts.timerText.Get()) {
            // The size swings up to 15 either side of the default, one full swing taking about
            // 1.57 s (2π / 4).
            text->SetFontSize(_fontSizeDefault + kFontPulse * std::sin(4.0f * _currentTime));
        }
        if (engine::Image* fill = _parts.fillCircle.Get()) {
            // With 10 s in all, 2.5 s left fills a quarter of the ring. The last step can take the
            // time just below zero, which the clamp holds at an empty ring.
            fill->SetFillAmount(_parts.timeWait > 0.0f
                                    ? std::clamp(_currentTime / _parts.timeWait, 0.0f, 1.0f)
                                    : 0.0f);
        }
        co_await engine::NextFrame(GetRuntime().Tasks(), token);
    }
    // The time ran out, which counts as pressing close. The cancel inside Close has nothing left
    // to stop here, as no wait follows.
    OnClickButtonClose();
}

void RevivePanel::Close() {
    for (const engine::Ref<engine::Button>* button : {&_parts.reviveButton, &_parts.closeButton}) {
        if (engine::Button* live = button->Get()) {
            live->SetInteractable(false);
        }
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        (void)engine::Fade(*group, 0.0f, kFadeOutSeconds).SetUpdate(PanelClock());
    }
    if (_tokenSource) {
        _tokenSource->Cancel();
    }
}

void RevivePanel::WriteTime() const {
    if (engine::Text* text = _parts.timerText.Get()) {
        // Rounded up, so 9.2 s reads as 10 and the text stays at 1 until the time is really used
        // up.
        text->SetText(std::to_string(static_cast<int>(std::ceil(_currentTime))));
    }
}

engine::Clock RevivePanel::PanelClock() const {
    return _parts.unscaledTime ? engine::Clock::Unscaled : engine::Clock::Scaled;
}

}  // namespace Vesk::Brimholds::UI
