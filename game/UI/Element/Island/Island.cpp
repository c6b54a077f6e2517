/*
 * Switches an island's picture and tint and moves it while it is animated. Locking changes the
 * sprite and fading changes the colour, so the two combine in any order. Awake records the resting
 * position, and Update derives the height from it afresh instead of adding to the last one, so the
 * motion does not drift.
 */
#include "game/UI/Element/Island/Island.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Vesk {

void Island::Lock() const {
    if (engine::Image* lock = _parts.lockImage.Get()) {
        lock->GetGameObject().SetActive(true);
    }
    if (engine::Image* icon = _parts.icon.Get()) {
        icon->SetSpriteId(_parts.deactivateSprite);
    }
}

void Island::Unlock() const {
    if (engine::Image* lock = _parts.lockImage.Get()) {
        lock->GetGameObject().SetActive(false);
    }
    if (engine::Image* icon = _parts.icon.Get()) {
        icon->SetSpriteId(_parts.activateSprite);
    }
}

void Island::Fade() const {
    if (engine::Image* icon = _parts.icon.Get()) {
        icon->SetColour(_parts.fadeColor);
    }
}

void Island::Unfade() const {
    if (engine::Image* icon = _parts.icon.Get()) {
        icon->SetColour(engine::Colour::White());
    }
}

void Island::Awake() {
    _rectTransform = &engine::RectTransform::Ensure(GetGameObject());
    _defaultPosition = _rectTransform->AnchoredPosition();
}

void Island::Update() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!_isAnimate || rect == nullptr) {
        return;
    }
    const auto time = static_cast<float>(GetRuntime().GetTime().TimeSinceStart());
    // With the default parts and a resting y of 300, the centre is 42.5 and the island moves
    // between 22.5 and 62.5. The current x is kept.
    rect->SetAnchoredPosition(
        {rect->AnchoredPosition().x, _defaultPosition.y - _parts.offsetForContainer +
                                         _parts.amplitude * std::sin(time * _parts.speedFly)});
}

}  // namespace Vesk
