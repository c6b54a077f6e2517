/*
 * Plays a text banner as one coroutine: line, icon, letters, hold, then the same things closing in
 * reverse. PlayAnimation stores the text and queues a callback, and Feedback starts the run, so
 * PlayAnimation has to come first for new text to show. A new Feedback cancels the run before it
 * through the shared token source, which keeps two runs from driving the same text. Letter
 * transparency is worked out anew each frame from the time since the letters began.
 */
#include "game/UI/Panels/ShowTextAnimation.h"

#include "engine/async/Delay.h"
#include "engine/async/FrameWait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <utility>

namespace Vesk::Brimholds::UI {

namespace {

// The line's x scale over a tween.
engine::Tween ScaleLineX(engine::Transform& line, float from, float to, float seconds) {
    // Only x changes; y and z keep their present values in both the start and the target. The
    // start is applied at once, so the line does not show its old width before the tween's first
    // step.
    engine::Vec3 scale = line.LocalScale();
    scale.x = from;
    line.SetLocalScale(scale);
    scale.x = to;
    return engine::Scale(line, scale, seconds);
}

}  // namespace

void ShowTextAnimation::SetParts(engine::Ref<engine::Transform> linePanel,
                                 engine::Ref<engine::Image> iconPanel, engine::AnimationCurve alpha,
                                 bool unscaledTime) {
    _linePanel = std::move(linePanel);
    _iconPanel = std::move(iconPanel);
    _alpha = std::move(alpha);
    _unscaledTime = unscaledTime;
}

void ShowTextAnimation::PlayAnimation(std::string text, std::function<void()> callback) {
    _tempText = std::move(text);
    if (callback) {
        // Each callback gets a new key number, so several queued by this object stay separate
        // listeners. They wait on OnEndShow until a reveal gets to its end.
        _onEndShow.AddListener(engine::ListenerKey(this, ++_lastListener),
                               [callback = std::move(callback)] { callback(); });
    }
}

void ShowTextAnimation::Feedback() {
    if (_cancellationToken) {
        // The old run is cancelled before emplace replaces its source, since afterwards there
        // would be no way to reach it.
        _cancellationToken->Cancel();
    }
    _cancellationToken.emplace();
    Reveal(_cancellationToken->Token()).WithCancellation(LifetimeToken()).Forget();
}

void ShowTextAnimation::Awake() {
    _text = GetComponent<engine::Text>();
}

void ShowTextAnimation::OnDestroy() {
    if (_cancellationToken) {
        _cancellationToken->Cancel();
    }
}

engine::Task<> ShowTextAnimation::Reveal(engine::CancellationToken token) {
    engine::Text* text = _text.Get();
    engine::Transform* line = _linePanel.Get();
    engine::Image* icon = _iconPanel.Get();
    if (text == nullptr) {
        co_return;
    }
    _playing = true;
    engine::Scheduler& tasks = GetRuntime().Tasks();
    text->SetText("");
    _time = 0.0f;
    // The previous run ended by fading the whole text to 0, so the overall alpha has to be
    // restored before new letters can be seen.
    SetTextAlpha(1.0f);
    if (line != nullptr) {
        co_await Await(
            engine::AwaitTween(ScaleLineX(*line, 0.0f, 1.0f, kLineSeconds).SetUpdate(TweenClock())),
            token);
    }
    if (icon != nullptr) {
        icon->SetAlpha(0.0f);
        co_await Await(
            engine::AwaitTween(engine::Fade(*icon, 1.0f, kIconSeconds).SetUpdate(TweenClock())),
            token);
    }
    // The text is read only now, after the line and icon have opened, so a PlayAnimation call
    // during the opening still changes what this run shows.
    text->SetText(_tempText);
    const auto count = static_cast<float>(text->CharacterCount());
    // Runs until one delay past the last letter's end: 5 letters take 0.04 * 5 + 0.1 = 0.3 s,
    // while the last starts at 0.16 s and is full at 0.26 s. Colouring comes before the first
    // wait, so the new text does not appear at full strength for a frame.
    while (_time - _delayBetweenCharacter * count < _timeShowCharacter) {
        ColourCharacters();
        _time += GetRuntime().GetTime().DeltaTime();
        co_await engine::NextFrame(tasks, token);
    }
    // The last step can jump past the end of the loop, so one more pass puts every letter at its
    // final alpha before the hold.
    ColourCharacters();
    co_await engine::Delay(tasks, kHoldSeconds, TweenClock(), token);
    _currentFadeTime = 0.0f;
    while (_currentFadeTime < _fadeTime) {
        _currentFadeTime += GetRuntime().GetTime().DeltaTime();
        // Fades the whole text over the letters' own alphas: 0.125 s into the 0.5 s fade gives
        // 0.75. Like the letters, it advances by DeltaTime even when the tweens use unscaled time.
        SetTextAlpha(1.0f - std::clamp(_currentFadeTime / _fadeTime, 0.0f, 1.0f));
        co_await engine::NextFrame(tasks, token);
    }
    if (icon != nullptr) {
        co_await Await(
            engine::AwaitTween(engine::Fade(*icon, 0.0f, kIconSeconds).SetUpdate(TweenClock())),
            token);
    }
    if (line != nullptr) {
        co_await Await(
            engine::AwaitTween(ScaleLineX(*line, 1.0f, 0.0f, kLineSeconds).SetUpdate(TweenClock())),
            token);
    }
    _playing = false;
    _onEndShow.Invoke();
    // Cleared after the call so that callbacks of this run are not called again by the next one.
    _onEndShow.Clear();
}

// Ties a tween's wait to the run's token, so that Feedback or OnDestroy can end a reveal that is
// waiting on a tween and not on a frame.
engine::Task<> ShowTextAnimation::Await(engine::Task<> wait,
                                        const engine::CancellationToken& token) const {
    co_await std::move(wait).WithCancellation(token);
}

void ShowTextAnimation::ColourCharacters() {
    engine::Text* text = _text.Get();
    const std::string plain = text->PlainText();
    const std::size_t count = text->CharacterCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (i < plain.size() && plain[i] == ' ') {
            continue;
        }
        // Letter i starts i delays after the first. At 0.13 s letter 2 has had 0.13 - 0.08 = 0.05
        // s, half its time, and takes the curve's value at 0.5; letter 4, due at 0.16 s, is held
        // at 0.
        const float local = std::clamp(_time - _delayBetweenCharacter * static_cast<float>(i), 0.0f,
                                       _timeShowCharacter);
        // A finished letter is fully opaque whatever value the curve ends on.
        float alpha = 1.0f;
        if (local < _timeShowCharacter) {
            alpha = _timeShowCharacter > 0.0f ? _alpha.Evaluate(local / _timeShowCharacter) : 0.0f;
        }
        text->SetCharacterAlpha(i, alpha);
    }
}

void ShowTextAnimation::SetTextAlpha(float alpha) const {
    if (engine::Text* text = _text.Get()) {
        text->SetAlpha(alpha);
    }
}

engine::Clock ShowTextAnimation::TweenClock() const {
    return _unscaledTime ? engine::Clock::Unscaled : engine::Clock::Scaled;
}

}  // namespace Vesk::Brimholds::UI
