/*
 * Runs the card between down, up and scaling out, tracked by _isActive and _hiding. Show stores
 * the callback and raises the card; a click listener attached in Awake leads to Hide, whose tween
 * lowers both flags on completion and then runs the callback. SetParts has to come before Awake,
 * or no listener is attached to the button.
 */
#include "game/UI/Panels/UnlockUnitCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <utility>

namespace Vesk::Brimholds::UI {

void UnlockUnitCard::SetParts(engine::Ref<engine::Image> picture,
                              engine::Ref<engine::Button> button) {
    _picture = std::move(picture);
    _button = std::move(button);
}

void UnlockUnitCard::Show(const std::string& sprite, std::function<void()> callback) {
    if (engine::Image* picture = _picture.Get()) {
        picture->SetSpriteId(sprite);
    }
    _isActive = true;
    _hiding = false;
    _callback = std::move(callback);
    _tween.Kill();
    GetTransform().SetLocalScale(engine::Vec3::Zero());
    _tween = engine::Scale(GetTransform(), 1.0f, _durationScale).SetEase(engine::Ease::OutBack);
}

void UnlockUnitCard::Hide() {
    // A second tap during the scale-out stops here, so the running tween is not restarted.
    if (!_isActive || _hiding) {
        return;
    }
    _hiding = true;
    _tween.Kill();
    // A tap during the scale-in jumps to full size first, so the scale-out starts from 1.
    GetTransform().SetLocalScale(engine::Vec3::One());
    const engine::Ref<UnlockUnitCard> self(this);
    _tween = engine::Scale(GetTransform(), 0.0f, _durationScale)
                 .SetEase(engine::Ease::InBack)
                 .OnComplete([self] {
                     UnlockUnitCard* live = self.Get();
                     if (live == nullptr) {
                         return;
                     }
                     live->_isActive = false;
                     live->_hiding = false;
                     // The callback is taken out before it runs, so it may call Show and store a
                     // new one without losing it.
                     if (auto callback = std::exchange(live->_callback, {})) {
                         callback();
                     }
                 });
}

void UnlockUnitCard::Awake() {
    if (engine::Button* button = _button.Get()) {
        button->OnClick().AddListener(this, &UnlockUnitCard::Hide);
    }
}

void UnlockUnitCard::Update() {
    if (!_isActive) {
        return;
    }
    const auto time = static_cast<float>(GetRuntime().GetTime().TimeSinceStart());
    // With the defaults, time 0 gives X 0 and Y 15, and the equal speeds keep the two axes a
    // quarter cycle apart.
    GetTransform().SetLocalRotation(
        engine::Quat::Euler({_ratioRotateAxisX * std::sin(time * _speedRotateAxisX),
                             _ratioRotateAxisY * std::cos(time * _speedRotateAxisY), 0.0f}));
}

void UnlockUnitCard::OnDestroy() {
    _tween.Kill();
    if (engine::Button* button = _button.Get()) {
        button->OnClick().RemoveListener(this, &UnlockUnitCard::Hide);
    }
}

}  // namespace Vesk::Brimholds::UI
