#pragma once
// The chest's key and lock: once shown, the player drags the key from the left anchor toward the
// lock; a horizontal drag of one screen width moves it by (width / height) / 0.45 x 3 of the way,
// so wide screens need a shorter drag. Let go before the end, it eases back (its progress falls by
// itself times the frame's game time); at 0.99 the drag ends for good until the element is hidden.
// A press that starts over a raycast target starts nothing; the key and the lock are none. A hint
// finger slides between its anchors every two seconds of game time. Touches come from the
// scene's input, which the element turns on when shown (the battle turns it off at its end).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Vesk {

class PlayerInput;

class KeyLockElement final : public engine::Component {
public:
    static constexpr float kDefaultRatioScreen = 0.45f;
    static constexpr float kOpenAt = 0.99f;

    struct Parts {
        engine::Ref<engine::RectTransform> leftAnchor;
        engine::Ref<engine::RectTransform> rightAnchor;
        engine::Ref<engine::RectTransform> fingerStart;
        engine::Ref<engine::RectTransform> fingerEnd;
        engine::Ref<engine::RectTransform> key;
        engine::Ref<engine::RectTransform> finger;
        engine::Ref<engine::Transform> lock;
        // Filled horizontally with the key's progress.
        engine::Ref<engine::Image> slicedFilledImage;
    };

    KeyLockElement() = default;
    KeyLockElement(const KeyLockElement&) = delete;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Construct(std::shared_ptr<PlayerInput> input) { _input = std::move(input); }

    // Queries.
    // The key's progress, 0..1.
    [[nodiscard]] float Interpolator() const { return _interpolator; }
    [[nodiscard]] float Ratio() const { return _ratio; }
    // Dragging allowed.
    [[nodiscard]] bool IsActive() const { return _active; }

    // Commands.
    // Back at the start, then scales in over 0.5 s; dragging is allowed once it is in.
    void Show();
    // The lock punches, then the element scales out and resets.
    void Hide();
    void ResetValues();
    // Smoothstep between two points: t clamped to 0..1, then t^2 (3 - 2t).
    [[nodiscard]] static engine::Vec3 SmoothStep(engine::Vec3 start, engine::Vec3 end, float t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveHint();
    void Drag();
    void PlaceKey();
    [[nodiscard]] float ViewportX(engine::Vec2 screenPoint) const;

    Parts _parts;
    std::shared_ptr<PlayerInput> _input;
    float _defaultRatioScreen = kDefaultRatioScreen;
    float _ratio = 0.0f;
    bool _swipeActive = false;
    float _initialInterpolator = 0.0f;
    float _initialValue = 0.0f;
    float _currentValue = 0.0f;
    float _interpolator = 0.0f;
    bool _active = false;
    engine::Tween _tween;
};

}  // namespace Vesk
