/*
 * Keeps one value in range and mirrors it into the anchors of the fill and handle rects. Pointer
 * input becomes a fraction of the slider's area, then a value through SetNormalizedValue, and ends
 * in Apply like every other change of value. Apply stores and shows the value and reports whether
 * it changed, which SetValue uses to decide on raising the event. Changes of direction or rects
 * only redraw.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
bool IsVertical(SliderDirection direction) {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}
bool IsReversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}
}  // namespace

float Slider::NormalizedValue() const {
    if (_maxValue == _minValue) {
        return 0.0f;
    }
    // Also holds for a range given upside down: from 10 to 0, a value of 7.5 gives -2.5 / -10, or
    // 0.25.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
    if (Apply(value)) {
        _onValueChanged.Invoke(_value);
    }
}

// Still clamps, rounds and redraws; only the event is left out.
void Slider::SetValueWithoutNotify(float value) {
    Apply(value);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Applying the old value again fits it to the new range, redraws even if it stays the same,
    // and raises the event if it had to move.
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    ShowValue();
}

void Slider::SetFillRect(Ref<RectTransform> fill) {
    _fillRect = std::move(fill);
    ShowValue();
}

void Slider::SetHandleRect(Ref<RectTransform> handle) {
    _handleRect = std::move(handle);
    ShowValue();
}

void Slider::OnPointerDown(const PointerEventData& event) {
    SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
    SetFromPointer(event.position);
}

// Points the copy at its own fill and handle; the anchors are not rewritten here.
void Slider::OnCloned(const CloneMap& map) {
    _fillRect = map.Remap(_fillRect);
    _handleRect = map.Remap(_handleRect);
}

float Slider::ClampValue(float value) const {
    // A range given upside down still clamps between its two ends.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    // NaN is replaced first because clamp would let it through, and a stored NaN would compare as
    // changed on every call.
    float clamped = std::clamp(std::isnan(value) ? low : value, low, high);
    if (_wholeNumbers) {
        // Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5
        // becomes 4.
        clamped = std::nearbyint(clamped);
    }
    return clamped;
}

bool Slider::Apply(float value) {
    const float clamped = ClampValue(value);
    const bool changed = clamped != _value;
    _value = clamped;
    // Runs even for an unchanged value, since the range may have changed and with it the
    // normalised position.
    ShowValue();
    return changed;
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    if (!IsInteractable()) {
        return;
    }
    const RectTransform* area = nullptr;
    // The handle's parent is tried when the fill is unset, has no parent, or its parent has no
    // rect.
    for (const Ref<RectTransform>& part : {_fillRect, _handleRect}) {
        if (area == nullptr && part) {
            if (GameObject* parent = part->GetGameObject().Parent()) {
                area = parent->GetComponent<RectTransform>();
            }
        }
    }
    if (area == nullptr) {
        area = GetComponent<RectTransform>();
    }
    if (area == nullptr) {
        return;
    }
    const int axis = IsVertical(_direction) ? 1 : 0;
    const Rect rect = area->LocalRect();
    const float length = AxisOf(rect.Size(), axis);
    // An area without length, such as one not laid out yet, has no position to read and would
    // divide by zero.
    if (length <= 0.0f) {
        return;
    }
    const Vec2 local = area->ScreenToLocal(screenPoint);
    float normalized =
        std::clamp((AxisOf(local, axis) - AxisOf(rect.Min(), axis)) / length, 0.0f, 1.0f);
    // The fraction was measured from the left or bottom edge, while a reversed slider counts from
    // the opposite one: 0.2 becomes 0.8.
    if (IsReversed(_direction)) {
        normalized = 1.0f - normalized;
    }
    SetNormalizedValue(normalized);
}

void Slider::ShowValue() {
    const int axis = IsVertical(_direction) ? 1 : 0;
    const bool reversed = IsReversed(_direction);
    const float normalized = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        Vec2 min{0.0f, 0.0f};
        Vec2 max{1.0f, 1.0f};
        // At 0.3 a normal fill spans 0 to 0.3 and a reversed one 0.7 to 1. The other axis stays
        // stretched over the whole parent.
        if (reversed) {
            AxisOf(min, axis) = 1.0f - normalized;
        } else {
            AxisOf(max, axis) = normalized;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vec2 min{0.0f, 0.0f};
        Vec2 max{1.0f, 1.0f};
        const float at = reversed ? 1.0f - normalized : normalized;
        // Equal anchors on this axis pin the handle to a point, so its length there comes from its
        // own size.
        AxisOf(min, axis) = at;
        AxisOf(max, axis) = at;
        handle->SetAnchors(min, max);
    }
}

}  // namespace engine
