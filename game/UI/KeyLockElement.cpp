/*
 * Turns horizontal pointer travel into the key's progress and draws that progress as the key's
 * position and the trail's fill. Update moves the hint finger each frame and, while _active is
 * set, runs Drag, which writes _interpolator and ends in PlaceKey. Show and Hide share _tween, and
 * its completion callbacks switch _active on or off. Start must have computed _ratio before a drag
 * can move anything, since it is zero until then.
 */
#include "game/UI/KeyLockElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/PlayerInput.h"

#include <algorithm>
#include <cmath>

namespace Vesk {

namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kLockPunch = 0.2f;
constexpr float kLockPunchSeconds = 0.6f;
constexpr float kHideDelay = 0.4f;
constexpr float kHideSeconds = 0.5f;
constexpr float kHintPeriod = 2.0f;

// A lost reference counts as the origin, so callers can do their arithmetic without checking each
// anchor.
engine::Vec2 PositionOf(const engine::Ref<engine::RectTransform>& rect) {
    const engine::RectTransform* live = rect.Get();
    return live != nullptr ? live->AnchoredPosition() : engine::Vec2{};
}

}  // namespace

void KeyLockElement::Show() {
    ResetValues();
    if (_input) {
        _input->Enable();
    }
    // The earlier tween is dropped before a new one starts; a Hide still under way would otherwise
    // clear _active and reset the progress after this Show.
    _tween.Kill();
    GetTransform().SetLocalScale(engine::Vec3::Zero());
    // The callback keeps a Ref and looks it up when the tween ends, because the element may be
    // gone by then.
    const engine::Ref<KeyLockElement> self(this);
    _tween = engine::Scale(GetTransform(), 1.0f, kShowSeconds)
                 .SetEase(engine::Ease::OutBack)
                 .OnComplete([self] {
                     if (KeyLockElement* live = self.Get()) {
                         live->_active = true;
                     }
                 });
}

void KeyLockElement::Hide() {
    if (engine::Transform* lock = _parts.lock.Get()) {
        (void)engine::PunchScale(*lock, engine::Vec3::One() * kLockPunch, kLockPunchSeconds, 1,
                                 1.0f);
    }
    _tween.Kill();
    // Starting from full size makes the shrink look the same even when Hide interrupts a Show
    // halfway through its growth.
    GetTransform().SetLocalScale(engine::Vec3::One());
    const engine::Ref<KeyLockElement> self(this);
    // The delay and the shrink last 0.4 + 0.5 = 0.9 s together, so the 0.6 s lock punch started
    // above ends while the element is still visible.
    _tween = engine::Scale(GetTransform(), 0.0f, kHideSeconds)
                 .SetDelay(kHideDelay)
                 .SetEase(engine::Ease::InBack)
                 .OnComplete([self] {
                     if (KeyLockElement* live = self.Get()) {
                         live->_active = false;
                         live->ResetValues();
                     }
                 });
}

// Clears the drag and the progress but leaves _active alone; that flag is switched by the tween
// callbacks, Start and Update.
void KeyLockElement::ResetValues() {
    _swipeActive = false;
    _interpolator = 0.0f;
    if (engine::RectTransform* finger = _parts.finger.Get()) {
        finger->SetAnchoredPosition(PositionOf(_parts.fingerStart));
    }
    PlaceKey();
}

engine::Vec3 KeyLockElement::SmoothStep(engine::Vec3 start, engine::Vec3 end, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The curve is flat at both ends: t = 0.25 gives 0.0625 x 2.5 = 0.156, while 0.5 stays 0.5.
    t = t * t * (3.0f - 2.0f * t);
    return start + (end - start) * t;
}

void KeyLockElement::Start() {
    const engine::Screen& screen = GetRuntime().GetScreen();
    // Widths are cast first to avoid integer division. A 1080 x 1920 screen gives 0.5625 / 0.45 x
    // 3 = 3.75, so about 0.27 of the width covers the whole way. It is computed once, so a later
    // change of screen size has no effect on it.
    _ratio = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) /
             _defaultRatioScreen * 3.0f;
    PlaceKey();
    _active = false;
}

void KeyLockElement::Update() {
    MoveHint();
    if (!_active) {
        return;
    }
    // This tests the progress left by the previous frame, and Drag below still runs once in the
    // frame that clears the flag.
    if (_interpolator >= kOpenAt) {
        _active = false;
    }
    Drag();
}

void KeyLockElement::OnDestroy() {
    GetRuntime().Tweens().KillTweensOf(GetGameObject());
    // The punch from Hide runs on the lock's own object and is not held in _tween, so it has to be
    // ended separately.
    if (const engine::Transform* lock = _parts.lock.Get()) {
        GetRuntime().Tweens().KillTweensOf(lock->GetGameObject());
    }
}

void KeyLockElement::MoveHint() {
    engine::RectTransform* finger = _parts.finger.Get();
    if (finger == nullptr) {
        return;
    }
    const double time = GetRuntime().GetTime().TimeSinceStart();
    // The remainder is taken in double, before narrowing, to keep precision in long sessions. At 5
    // s it is 1, so t is 0.5 and the finger is midway; at each full period it jumps back to the
    // start.
    const float t = std::clamp(
        static_cast<float>(std::fmod(time, static_cast<double>(kHintPeriod))) * 0.5f, 0.0f, 1.0f);
    const engine::Vec2 from = PositionOf(_parts.fingerStart);
    const engine::Vec2 to = PositionOf(_parts.fingerEnd);
    const engine::Vec3 at = SmoothStep({from.x, from.y, 0.0f}, {to.x, to.y, 0.0f}, t);
    finger->SetAnchoredPosition({at.x, at.y});
}

void KeyLockElement::Drag() {
    if (!_input) {
        return;
    }
    PlayerInput::PlayerActions actions = _input->Player();
    const engine::InputAction& touch = actions.Touch();
    const engine::Vec2 position = actions.TouchPosition().ReadValue<engine::Vec2>();
    if (touch.WasPressedThisFrame()) {
        const engine::EventSystem* events = engine::EventSystem::Current(GetRuntime());
        if (events != nullptr && events->IsPointerOverUI(position)) {
            // Leaving here skips the ease-back and PlaceKey for this frame. Holding on does not
            // start a swipe later, since only the frame of the press can set _swipeActive.
            return;
        }
        _swipeActive = true;
        _initialValue = _currentValue = ViewportX(position);
        // The drag is measured from the progress at the press, so catching the key while it eases
        // back does not make it jump. From 0.3, a move of 0.1 screen at ratio 3.75 leads to 0.675.
        _initialInterpolator = _interpolator;
    }
    if (_swipeActive && touch.IsPressed()) {
        _currentValue = ViewportX(position);
        _interpolator =
            std::clamp(_initialInterpolator + (_currentValue - _initialValue) * _ratio, 0.0f, 1.0f);
    }
    if (touch.WasReleasedThisFrame()) {
        _swipeActive = false;
        _initialValue = _currentValue;
    }
    if (!_swipeActive) {
        // The fall is proportional: 0.5 becomes 0.49 in a 0.02 s frame. Clamping the frame time to
        // 1 keeps a long frame from pushing the progress below zero.
        _interpolator -= _interpolator * std::clamp(GetRuntime().GetTime().DeltaTime(), 0.0f, 1.0f);
    }
    PlaceKey();
}

void KeyLockElement::PlaceKey() {
    const float share = std::clamp(_interpolator, 0.0f, 1.0f);
    if (engine::RectTransform* key = _parts.key.Get()) {
        const engine::Vec2 left = PositionOf(_parts.leftAnchor);
        const engine::Vec2 right = PositionOf(_parts.rightAnchor);
        key->SetAnchoredPosition(left + (right - left) * share);
    }
    if (engine::Image* trail = _parts.slicedFilledImage.Get()) {
        trail->SetFillAmount(_interpolator);
    }
}

float KeyLockElement::ViewportX(engine::Vec2 screenPoint) const {
    if (const engine::Camera* camera = engine::Camera::Main(GetRuntime())) {
        return camera->ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0.0f}).x;
    }
    // Without a main camera the share of the screen width stands in, so drag distances keep a 0..1
    // scale.
    return screenPoint.x / static_cast<float>(GetRuntime().GetScreen().Width());
}

}  // namespace Vesk
