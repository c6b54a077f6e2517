#pragma once
// The counting text of a reward cell: counts a text from a start to a target over a second along
// a curve, after a delay of 0.1 s per queue position, then punches its icon. Changes smaller than
// five are written at once. Game time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"

#include <string>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Vesk {

class SmoothedTextValue final : public engine::Component {
public:
    static constexpr float kDefaultDuration = 1.0f;
    static constexpr float kDefaultDelay = 0.1f;
    static constexpr int kDefaultMinValueChanges = 5;

    SmoothedTextValue() = default;
    SmoothedTextValue(const SmoothedTextValue&) = delete;

    // Scene data.
    void SetIcon(engine::Ref<engine::RectTransform> icon) { _icon = std::move(icon); }
    void SetCurve(engine::AnimationCurve curve) { _curve = std::move(curve); }

    // Nothing while this object is inactive. The text shows prefix + the number.
    void StartSmooth(engine::Text& valueField, int startValue, int targetValue, int queue,
                     const std::string& additionalText);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::RectTransform> _icon;
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear();
    float _duration = kDefaultDuration;
    float _delay = kDefaultDelay;
    int _minValueChanges = kDefaultMinValueChanges;
    engine::Sequence _sequence;
};

}  // namespace Vesk
