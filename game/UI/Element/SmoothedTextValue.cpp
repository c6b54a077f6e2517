/*
 * Builds one tween sequence per call: a wait, a count, a final exact write and an icon punch. A
 * single write function, holding the text and its prefix, serves the immediate path, the count and
 * the final write. The sequence is kept as a member so that a new count or the component's
 * destruction can kill it.
 */
#include "game/UI/Element/SmoothedTextValue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>

namespace Vesk {

namespace {

constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.5f;

}  // namespace

void SmoothedTextValue::StartSmooth(engine::Text& valueField, int startValue, int targetValue,
                                    int queue, const std::string& additionalText) {
    if (!GetGameObject().ActiveInHierarchy()) {
        return;
    }
    if (engine::RectTransform* icon = _icon.Get()) {
        icon->GetTransform().SetLocalScale(engine::Vec3::One());
    }
    // The sequence outlives this call, so it holds a reference that can be checked instead of the
    // bare text, which may be destroyed midway.
    const engine::Ref<engine::Text> text(valueField);
    const auto write = [text, additionalText](int value) {
        if (engine::Text* live = text.Get()) {
            live->SetText(additionalText + std::to_string(value));
        }
    };
    // With the default of 5, going from 10 to 14 is written at once and going from 10 to 15 is
    // counted.
    if (std::abs(targetValue - startValue) < _minValueChanges) {
        write(targetValue);
        return;
    }
    _sequence.Kill();
    engine::Tween count =
        GetRuntime()
            .Tweens()
            .To([] { return 0.0f; },
                [write, startValue, targetValue](float ratio) {
                    // The clamp keeps the number between start and target even if the curve
                    // overshoots. The cast drops the fraction: from 10 to 20 at 0.55 shows 15.
                    const float share = std::clamp(ratio, 0.0f, 1.0f);
                    write(static_cast<int>(static_cast<float>(startValue) +
                                           static_cast<float>(targetValue - startValue) * share));
                },
                1.0f, _duration)
            .SetEase(_curve);
    _sequence = GetRuntime().Tweens().CreateSequence();
    // Queue position 3 waits 0.3 s at the default delay. The closing callback writes the integer
    // target itself, since the float arithmetic of the count can miss a large one.
    _sequence.AppendInterval(_delay * static_cast<float>(queue))
        .Append(count)
        .AppendCallback([write, targetValue] { write(targetValue); });
    if (engine::RectTransform* icon = _icon.Get()) {
        _sequence.Append(engine::PunchScale(icon->GetTransform(), engine::Vec3::One() * kPunch,
                                            kPunchSeconds, 1, 1.0f));
    }
    _sequence.SetLink(GetGameObject());
}

void SmoothedTextValue::OnDestroy() {
    _sequence.Kill();
}

}  // namespace Vesk
