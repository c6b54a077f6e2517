#pragma once
// A value between a minimum and a maximum, shown by a fill rect and a handle rect: the fill's
// anchors span from the start edge to the value, the handle's sit at the value. The value is
// clamped (and rounded to whole numbers when asked, halves to even); pressing or dragging over the
// slider's area while interactable sets the value under the pointer. The area is the fill's parent
// rect, else the handle's parent rect, else the slider's own.

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    // Queries.
    [[nodiscard]] float MinValue() const { return _minValue; }
    [[nodiscard]] float MaxValue() const { return _maxValue; }
    [[nodiscard]] float Value() const { return _value; }
    // Where the value lies between min and max, 0..1 (0 when they are equal).
    [[nodiscard]] float NormalizedValue() const;
    [[nodiscard]] bool WholeNumbers() const { return _wholeNumbers; }
    [[nodiscard]] SliderDirection Direction() const { return _direction; }
    [[nodiscard]] UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    // Commands. Changing the range or the rounding re-clamps the value.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetNormalizedValue(float normalized);
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool whole);
    void SetDirection(SliderDirection direction);
    void SetFillRect(Ref<RectTransform> fill);
    void SetHandleRect(Ref<RectTransform> handle);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

protected:
    void OnCloned(const CloneMap& map) override;

private:
    [[nodiscard]] float ClampValue(float value) const;
    // Sets the value; true when it changed.
    bool Apply(float value);
    void SetFromPointer(Vec2 screenPoint);
    void ShowValue();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    UiEvent<float> _onValueChanged;
};

}  // namespace engine
