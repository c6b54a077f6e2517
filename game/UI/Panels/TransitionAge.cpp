/*
 * Plays the screen that unveils a new era, then hands over to the lobby. Showing the panel runs
 * the base show and then one coroutine, which fills both slots from the saved era index, waits,
 * builds a single tween sequence and awaits it. Afterwards the slots and lock return to their
 * starting pose, so the same panel can play again. The button's listener lives from Awake to
 * OnDestroy, and a press asks the UI handler for the lobby.
 */
#include "game/UI/Panels/TransitionAge.h"

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/UIHandler.h"

#include <string>
#include <utility>

namespace Vesk::Brimholds::UI {

namespace {

constexpr float kSlideSeconds = 1.6f;
constexpr float kUnlockSeconds = 0.4f;
constexpr float kLockGoneSeconds = 0.5f;
constexpr float kBrightenSeconds = 1.0f;
constexpr float kContinueSeconds = 0.6f;
constexpr engine::Vec3 kOpenLock{0.0f, 0.0f, -67.73f};

template <class T>
const T* At(const std::vector<T>& values, int index) {
    // The sign is tested before the cast, because -1 as a size_t would become a huge index. Null
    // means there is no entry for that era.
    return index >= 0 && index < static_cast<int>(values.size())
               ? &values[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

void TransitionAge::Construct(std::shared_ptr<const Data::PlayerSave> playerSave,
                              engine::Ref<UIHandler> uiHandler) {
    _playerSave = std::move(playerSave);
    _uiHandler = std::move(uiHandler);
}

engine::Task<> TransitionAge::ShowTransitAge() {
    // The saved index is already the new era, so the old one is era - 1.
    const int era = _playerSave ? _playerSave->GetIndexEnvironmentView() : 0;
    if (engine::Text* name = _parts.nameStage.Get(); name != nullptr && _playerSave) {
        name->SetText(std::string(_playerSave->GetNameEnvironmentView()));
    }
    engine::Button* button = _parts.continueButton.Get();
    // At zero scale the button stays out of sight until the last step of the sequence scales it
    // up.
    if (button != nullptr) {
        button->GetTransform().SetLocalScale(engine::Vec3::Zero());
    }
    for (const engine::Ref<engine::Image>* icon : {&_parts.towersIcon[1], &_parts.peoplesIcon[1]}) {
        if (engine::Image* live = icon->Get()) {
            live->SetColour(kLockedTint);
        }
    }
    // At era 0 this asks for era -1, finds no entry and leaves slot 0 as it was.
    ShowEra(0, era - 1);
    ShowEra(1, era);

    co_await engine::Delay(GetRuntime().Tasks(), kStartDelay);

    engine::RectTransform* oldTower = _parts.towersTransform[0].Get();
    engine::RectTransform* newTower = _parts.towersTransform[1].Get();
    if (oldTower == nullptr || newTower == nullptr) {
        co_return;
    }
    // Both slots move by the same offset d. With the old at x = 0 and the new at x = 800, d is
    // -800: the old ends at -800 and the new at 0.
    const engine::Vec2 p0 = oldTower->AnchoredPosition();
    const engine::Vec2 d = p0 - newTower->AnchoredPosition();
    engine::Sequence sequence = GetRuntime().Tweens().CreateSequence();
    sequence
        .Append(engine::AnchorPos(*oldTower, p0 + d, kSlideSeconds).SetEase(engine::Ease::OutBack))
        .Join(engine::AnchorPos(*newTower, p0, kSlideSeconds).SetEase(engine::Ease::OutBack));
    // Append starts a step after the previous one ends, so the lock turns open only once the slide
    // is over, and shrinks after that.
    if (engine::Transform* shackle = _parts.lockPart[1].Get()) {
        sequence.Append(
            engine::RotateLocal(*shackle, engine::Quat::Euler(kOpenLock), kUnlockSeconds)
                .SetEase(engine::Ease::OutBack));
    }
    if (engine::Transform* lock = _parts.lockPart[0].Get()) {
        sequence.Append(engine::Scale(*lock, 0.0f, kLockGoneSeconds).SetEase(engine::Ease::InBack));
    }
    engine::Image* tower = _parts.towersIcon[1].Get();
    engine::Image* people = _parts.peoplesIcon[1].Get();
    if (tower != nullptr) {
        sequence.Append(engine::ColourTo(*tower, engine::Colour::White(), kBrightenSeconds));
    }
    if (people != nullptr) {
        const engine::Tween brighten =
            engine::ColourTo(*people, engine::Colour::White(), kBrightenSeconds);
        // Join runs beside the last appended step. Without a tower picture that step would be an
        // earlier one, such as the lock shrinking, so the people picture then gets a step of its
        // own.
        if (tower != nullptr) {
            sequence.Join(brighten);
        } else {
            sequence.Append(brighten);
        }
    }
    if (button != nullptr) {
        sequence.Append(engine::Scale(button->GetTransform(), engine::Vec3::One(), kContinueSeconds)
                            .SetEase(engine::Ease::OutBack));
    }
    // Ties the sequence to this panel's object, so it does not outlive it.
    sequence.SetLink(GetGameObject());
    // Parts are fetched again after this wait, since scene objects may have gone while the
    // sequence played.
    co_await engine::AwaitTween(sequence);

    // The new era now stands in slot 0, the slots back where they began.
    if (engine::RectTransform* slot = _parts.towersTransform[0].Get()) {
        slot->SetAnchoredPosition(p0);
    }
    // p0 - d is the new slot's first position: 0 - (-800) = 800 in the example above.
    if (engine::RectTransform* slot = _parts.towersTransform[1].Get()) {
        slot->SetAnchoredPosition(p0 - d);
    }
    ShowEra(0, era);
    if (engine::Transform* shackle = _parts.lockPart[1].Get()) {
        shackle->SetLocalRotation(engine::Quat::Identity());
    }
    if (engine::Transform* lock = _parts.lockPart[0].Get()) {
        lock->SetLocalScale(engine::Vec3::One());
    }
}

void TransitionAge::Continue() {
    if (UIHandler* handler = _uiHandler.Get()) {
        handler->ShowLobby();
    }
}

void TransitionAge::Awake() {
    BasePanel::Awake();
    if (engine::Button* button = _parts.continueButton.Get()) {
        button->OnClick().AddListener(this, &TransitionAge::Continue);
    }
}

engine::Task<> TransitionAge::OnShow() {
    // The base show finishes first, and the show task as a whole ends only when the sequence has
    // played.
    co_await BasePanel::OnShow();
    co_await ShowTransitAge();
}

void TransitionAge::OnDestroy() {
    if (engine::Button* button = _parts.continueButton.Get()) {
        button->OnClick().RemoveListener(this, &TransitionAge::Continue);
    }
}

// Each picture and line is looked up on its own, so a list too short for the era leaves just that
// element unchanged.
void TransitionAge::ShowEra(std::size_t slot, int era) const {
    if (engine::Image* tower = _parts.towersIcon[slot].Get()) {
        if (const std::string* sprite = At(_parts.towerSprites, era)) {
            tower->SetSpriteId(*sprite);
        }
    }
    if (engine::Image* people = _parts.peoplesIcon[slot].Get()) {
        if (const std::string* sprite = At(_parts.peopleSprites, era)) {
            people->SetSpriteId(*sprite);
        }
    }
    if (engine::Text* line = _parts.fieldDescription[slot].Get()) {
        if (const std::string* description = At(_parts.descriptions, era)) {
            line->SetText(*description);
        }
    }
}

}  // namespace Vesk::Brimholds::UI
