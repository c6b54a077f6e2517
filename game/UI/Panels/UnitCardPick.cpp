/*
 * Adds tap selection to the unit card. A tap flips the flag, punches the picture when the card
 * becomes selected, updates the marks and then raises the event, while redrawing the card leaves
 * the selection alone.
 */
#include "game/UI/Panels/UnitCardPick.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Unit/UnitConfig.h"

namespace Vesk::Brimholds::UI {

namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 3;

}  // namespace

void UnitCardPick::UpdateCard() {
    SetStars();
    if (engine::Image* image = ImageUnit(); image != nullptr && Unit()) {
        image->SetSpriteId(Unit()->IconPick());
    }
}

void UnitCardPick::OnClick() {
    _isSelect = !_isSelect;
    if (_isSelect) {
        if (engine::Image* image = ImageUnit()) {
            engine::Transform& transform = image->GetTransform();
            // A quick second selection may find the last punch still running. Stopping it and
            // resetting the scale makes each punch start from one instead of a half-way size.
            GetRuntime().Tweens().KillTweensOf(image->GetGameObject());
            transform.SetLocalScale(engine::Vec3::One());
            (void)engine::PunchScale(transform, engine::Vec3::One() * kPunch, kPunchSeconds,
                                     kPunchVibrato, 1.0f);
        }
    }
    // The flag and marks are settled before the event, so listeners see the new state.
    SetMarksShown(_isSelect);
    _onClickCard.Invoke();
}

void UnitCardPick::Awake() {
    UnitCard::Awake();
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        button->OnClick().AddListener(this, &UnitCardPick::OnClick);
    }
}

void UnitCardPick::OnDestroy() {
    if (engine::Button* button = _button.Get()) {
        button->OnClick().RemoveListener(this, &UnitCardPick::OnClick);
    }
    // Stops a punch that may still be running on the picture when the card goes away.
    if (const engine::Image* image = ImageUnit()) {
        GetRuntime().Tweens().KillTweensOf(image->GetGameObject());
    }
}

void UnitCardPick::SetMarksShown(bool shown) const {
    for (const engine::Ref<engine::GameObject>& mark : _spritesSelect) {
        if (engine::GameObject* live = mark.Get()) {
            live->SetActive(shown);
        }
    }
}

}  // namespace Vesk::Brimholds::UI
