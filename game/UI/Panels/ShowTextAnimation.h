#pragma once
// The wave banner: its line opens, its icon fades in, then the pending text appears letter by
// letter (each letter over 0.1 s, 0.04 s after the one before; blanks are left alone), holds for a
// second, fades out over 0.5 s, and the icon and line close again; then OnEndShow is raised once
// and forgotten. PlayAnimation only stores the text; Feedback starts the reveal, cancelling one
// still running. The letters count game time; the tweens and the hold run in real time when asked.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tween/AnimationCurve.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Vesk::Brimholds::UI {

class ShowTextAnimation final : public engine::Component {
public:
    static constexpr float kLineSeconds = 0.4f;
    static constexpr float kIconSeconds = 0.2f;
    static constexpr float kHoldSeconds = 1.0f;

    ShowTextAnimation() = default;
    ShowTextAnimation(const ShowTextAnimation&) = delete;

    // Scene data.
    void SetParts(engine::Ref<engine::Transform> linePanel, engine::Ref<engine::Image> iconPanel,
                  engine::AnimationCurve alpha, bool unscaledTime);

    // Queries.
    // Seconds since the letters began (game time).
    [[nodiscard]] float RevealSeconds() const { return _time; }
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    [[nodiscard]] engine::Event<>& OnEndShow() { return _onEndShow; }

    // Commands.
    // The text to show next; the callback joins OnEndShow.
    void PlayAnimation(std::string text, std::function<void()> callback);
    void Feedback();

protected:
    // Takes the text on this object.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> Reveal(engine::CancellationToken token);
    engine::Task<> Await(engine::Task<> wait, const engine::CancellationToken& token) const;
    void ColourCharacters();
    void SetTextAlpha(float alpha) const;
    [[nodiscard]] engine::Clock TweenClock() const;

    float _timeShowCharacter = 0.1f;
    float _delayBetweenCharacter = 0.04f;
    float _fadeTime = 0.5f;
    engine::AnimationCurve _alpha = engine::AnimationCurve::Linear();
    engine::Ref<engine::Transform> _linePanel;
    engine::Ref<engine::Image> _iconPanel;
    bool _unscaledTime = false;

    float _time = 0.0f;
    float _currentFadeTime = 0.0f;
    engine::Ref<engine::Text> _text;
    std::optional<engine::CancellationTokenSource> _cancellationToken;
    std::string _tempText;
    engine::Event<> _onEndShow;
    int _lastListener = 0;
    bool _playing = false;
};

}  // namespace Vesk::Brimholds::UI
