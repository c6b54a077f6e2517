/*
 * Draws one tab's locked, unlocked and selected looks and passes its clicks on. _isLocked gates
 * Activate, Deactivate and the indicators, while ChangeSize works in either state. Both ChangeSize
 * overloads swap the background at once, then build on the icon tweens of StartIconSequence, and
 * their completion callback settles the label. Init must run first, as it binds the click and
 * finds the rect that the sized overload tweens.
 */
#include "game/UI/PanelSwitcher/SwitcherPanelButton.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Vesk {

void SwitcherPanelButton::Init() {
    // _isBound keeps a second Init from adding the listener again, and tells OnDestroy whether
    // there is one to remove.
    if (engine::Button* button = _parts.button.Get(); button != nullptr && !_isBound) {
        button->OnClick().AddListener(this, &SwitcherPanelButton::OnClick);
        _isBound = true;
    }
    _uiRect = GetComponent<engine::RectTransform>();
}

void SwitcherPanelButton::Activate() {
    if (_isLocked) {
        return;
    }
    if (engine::Button* button = _parts.button.Get()) {
        button->SetInteractable(true);
    }
}

void SwitcherPanelButton::Deactivate() {
    if (_isLocked) {
        return;
    }
    if (engine::Button* button = _parts.button.Get()) {
        button->SetInteractable(false);
    }
    ChangeActiveStateUpgradeIcon(false);
}

// Only the picture and the flag change here; the button keeps its clickable state, so a caller
// that wants it inert calls Deactivate beforehand.
void SwitcherPanelButton::Lock() {
    _isLocked = true;
    if (engine::Image* icon = _parts.icon.Get()) {
        icon->SetSpriteId(_parts.sprites.lock);
        icon->SetColour(_parts.lockColor);
    }
}

// The tab gets its small icon back but is not made clickable; that takes a following Activate.
void SwitcherPanelButton::Unlock() {
    _isLocked = false;
    if (engine::Image* icon = _parts.icon.Get()) {
        icon->SetSpriteId(_parts.sprites.smallIcon);
        icon->SetColour(_parts.unlockColor);
    }
}

void SwitcherPanelButton::ChangeActiveStateUpgradeIcon(bool isActive) {
    // While locked, the indicators keep whatever state they had, even for a request to hide them.
    if (_isLocked) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& indicator : _parts.upgradeIndicators) {
        if (engine::GameObject* live = indicator.Get()) {
            live->SetActive(isActive);
        }
    }
}

void SwitcherPanelButton::ChangeSize(float duration, bool isActive) {
    SetBackground(isActive);
    // The label disappears at once on deselection but appears only when the icon has finished
    // moving, so it never shows beside a half-moved icon on the way in.
    if (!isActive) {
        SetLabelShown(false);
    }
    const engine::Ref<SwitcherPanelButton> self(this);
    StartIconSequence(duration, isActive).OnComplete([self, isActive] {
        if (const SwitcherPanelButton* live = self.Get()) {
            live->SetLabelShown(isActive);
        }
    });
}

void SwitcherPanelButton::ChangeSize(engine::Vec2 targetSize, float duration,
                                     engine::HorizontalLayoutGroup&, bool isActive) {
    SetBackground(isActive);
    if (!isActive) {
        SetLabelShown(false);
    }
    engine::Sequence& sequence = StartIconSequence(duration, isActive);
    // Joined to the icon tweens, the tab's own resize runs alongside them. Before Init there is no
    // rect, and only the icon moves.
    if (engine::RectTransform* rect = _uiRect.Get()) {
        // The bar lays itself out again every frame, so the tabs beside it follow.
        sequence.Join(engine::SizeDelta(*rect, targetSize, duration).SetEase(engine::Ease::Linear));
    }
    const engine::Ref<SwitcherPanelButton> self(this);
    sequence.OnComplete([self, isActive] {
        const SwitcherPanelButton* live = self.Get();
        if (live == nullptr) {
            return;
        }
        live->SetLabelShown(isActive);
        // The big or small icon is swapped in at the end of the motion; the other overload leaves
        // the sprite as it is.
        if (engine::Image* icon = live->_parts.icon.Get()) {
            icon->SetSpriteId(isActive ? live->_parts.sprites.bigIcon
                                       : live->_parts.sprites.smallIcon);
        }
    });
}

void SwitcherPanelButton::OnDestroy() {
    _sequence.Complete();
    if (engine::Button* button = _parts.button.Get(); button != nullptr && _isBound) {
        button->OnClick().RemoveListener(this, &SwitcherPanelButton::OnClick);
    }
}

void SwitcherPanelButton::OnClick() {
    _buttonClicked.Invoke(*this);
}

void SwitcherPanelButton::SetBackground(bool isActive) const {
    if (engine::Image* background = _parts.background.Get()) {
        background->SetSpriteId(isActive ? _parts.sprites.enableBack : _parts.sprites.disableBack);
    }
}

void SwitcherPanelButton::SetLabelShown(bool shown) const {
    if (engine::GameObject* label = _parts.text.Get()) {
        label->SetActive(shown);
    }
}

engine::Sequence& SwitcherPanelButton::StartIconSequence(float duration, bool isActive) {
    // Ending the running sequence first keeps two quick selections from pulling the icon both
    // ways, and drops the older one before its successor sets the label.
    _sequence.Kill();
    _sequence = GetRuntime().Tweens().CreateSequence();
    if (engine::Image* icon = _parts.icon.Get()) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(icon->GetGameObject());
        // Join makes the resize run together with the move: on selection the icon rises from -87.5
        // to -65 while shrinking from 112 to 90.
        _sequence
            .Append(engine::AnchorPos(rect, isActive ? kTargetPos : kDefaultPos, duration)
                        .SetEase(engine::Ease::Linear))
            .Join(engine::SizeDelta(rect, isActive ? kTargetScale : kDefaultScale, duration)
                      .SetEase(engine::Ease::Linear));
    }
    _sequence.SetLink(GetGameObject());
    // Callers extend this same member with further tweens and a completion callback. It is
    // returned even without an icon, and the next call replaces it, so the reference should not be
    // kept.
    return _sequence;
}

}  // namespace Vesk
