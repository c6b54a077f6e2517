/*
 * Slides a row of islands one step at a time and keeps the buttons, tint, scale and bobbing in
 * line with the current one. A click goes to Browse, which checks the target and updates the
 * index, and SwitchIsland then tweens the row. Listeners are told and the islands restyled only
 * when that tween completes. Init places the row directly, without a slide.
 */
#include "game/UI/Element/Island/IslandsViewController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/Element/Island/Island.h"

namespace Vesk {

void IslandsViewController::Init() {
    const int era = _playerSave ? _playerSave->GetIndexEnvironmentView() : 0;
    _currentIsland = era;
    if (engine::RectTransform* row = _parts.container.Get()) {
        // Uses the same step as Browse, so the row and the index agree from the start.
        row->SetAnchoredPosition(_parts.defaultPosition + _parts.step * static_cast<float>(era));
    }
    for (int i = 0; i < IslandCount(); ++i) {
        if (const Island* island = _parts.islands[static_cast<std::size_t>(i)].Get()) {
            // At era 2 of five islands, 0 to 2 are unlocked and 3 and 4 locked.
            if (i > era) {
                island->Lock();
            } else {
                island->Unlock();
            }
        }
    }
    UpdateInfo(era);
}

void IslandsViewController::UpdateInfo(int currentEra) {
    if (engine::Button* prev = _parts.prevIslandButton.Get()) {
        prev->SetInteractable(currentEra > 0);
    }
    if (engine::Button* next = _parts.nextIslandButton.Get()) {
        // With five islands, next is off at index 4, as previous is at index 0.
        next->SetInteractable(currentEra < IslandCount() - 1);
    }
    for (int i = 0; i < IslandCount(); ++i) {
        Island* island = _parts.islands[static_cast<std::size_t>(i)].Get();
        if (island == nullptr) {
            continue;
        }
        engine::Transform& transform = island->GetTransform();
        if (i == currentEra) {
            island->Unfade();
            (void)engine::Scale(transform, engine::Vec3::One(), _parts.animateShowDuration)
                .SetEase(engine::Ease::OutBack);
            // Bobbing is only switched on here; Browse switches it off before the row leaves the
            // island.
            island->ChangeAnimateActiveState(true);
        } else {
            island->Fade();
            transform.SetLocalScale(_parts.backSize);
        }
    }
}

// Both buttons get the same state wherever the row stands; at the ends Browse still refuses a
// target outside the list.
void IslandsViewController::ChangeLockSwitchIslandButtons(bool isUnlock) const {
    for (const engine::Ref<engine::Button>* button :
         {&_parts.prevIslandButton, &_parts.nextIslandButton}) {
        if (engine::Button* live = button->Get()) {
            live->SetInteractable(isUnlock);
        }
    }
}

void IslandsViewController::OnPrevButtonClicked() {
    Browse(-1);
}

void IslandsViewController::OnNextButtonClicked() {
    Browse(1);
}

void IslandsViewController::SwitchIsland(engine::Vec2 step) {
    // Ends an earlier slide first, so two tweens never pull the row towards different places.
    _tween.Kill();
    engine::RectTransform* row = _parts.container.Get();
    if (row == nullptr) {
        return;
    }
    // The callback holds a Ref rather than a bare pointer, so it can tell when the controller has
    // gone.
    const engine::Ref<IslandsViewController> self(this);
    _tween = engine::AnchorPos(*row, row->AnchoredPosition() + step, _parts.animateSwitchDuration)
                 .SetEase(engine::Ease::OutBack)
                 .OnComplete([self] {
                     IslandsViewController* live = self.Get();
                     if (live == nullptr) {
                         return;
                     }
                     live->_tween = {};
                     live->_islandChanged.Invoke(live->_currentIsland);
                     // Reads the index again after the listeners have run, so a change they make
                     // to it is what gets styled.
                     live->UpdateInfo(live->_currentIsland);
                 });
}

void IslandsViewController::Awake() {
    if (engine::Button* prev = _parts.prevIslandButton.Get()) {
        prev->OnClick().AddListener(this, &IslandsViewController::OnPrevButtonClicked);
    }
    if (engine::Button* next = _parts.nextIslandButton.Get()) {
        next->OnClick().AddListener(this, &IslandsViewController::OnNextButtonClicked);
    }
}

void IslandsViewController::OnDestroy() {
    if (engine::Button* prev = _parts.prevIslandButton.Get()) {
        prev->OnClick().RemoveListener(this, &IslandsViewController::OnPrevButtonClicked);
    }
    if (engine::Button* next = _parts.nextIslandButton.Get()) {
        next->OnClick().RemoveListener(this, &IslandsViewController::OnNextButtonClicked);
    }
    _tween.Kill();
}

void IslandsViewController::Browse(int delta) {
    const int target = _currentIsland + delta;
    // A click during a slide is dropped, not queued. At index 4 of five, a delta of 1 gives 5 and
    // is refused.
    if (IsSliding() || target < 0 || target >= IslandCount()) {
        return;
    }
    // Init takes the index from the save as it is, hence the range check before it is used on the
    // list.
    if (_currentIsland >= 0 && _currentIsland < IslandCount()) {
        if (Island* shown = _parts.islands[static_cast<std::size_t>(_currentIsland)].Get()) {
            shown->ChangeAnimateActiveState(false);
        }
    }
    _currentIsland = target;
    SwitchIsland(_parts.step * static_cast<float>(delta));
}

}  // namespace Vesk
