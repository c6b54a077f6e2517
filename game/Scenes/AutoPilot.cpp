/*
 * Plays the game through injected pointer gestures, choosing each from what the screen shows at
 * that moment. Update waits until the pointer is idle and the tap interval has passed, then lets
 * the enabled duties look for something to do, screens before draws. A helper that starts a
 * gesture returns true, which ends the search and restarts the interval. There is no stored plan,
 * so a change of screen simply leads to another choice on a later update.
 */
#include "game/Scenes/AutoPilot.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenPlacement.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/RoundDataManager.h"
#include "game/DrawMachine/SpinMachine.h"
#include "game/UI/KeyLockElement.h"
#include "game/UI/Panels/PickUnitsPanel.h"
#include "game/UI/Panels/StartPanel.h"
#include "game/UI/Panels/UnitCardPick.h"
#include "game/UI/Panels/UnlockUnitCard.h"

namespace Vesk::Scenes {

void AutoPilot::Awake() {
    _pointer = std::make_unique<engine::PointerInjector>(GetRuntime());
}

void AutoPilot::Update() {
    // Unscaled time keeps the pace of the taps independent of the game's time scale.
    const double now = GetRuntime().GetTime().UnscaledTime();
    if (_duties == kNone || !_pointer || !_pointer->IsIdle() || now - _lastGesture < kTapInterval) {
        return;
    }
    // The draw is tried only when the screens gave no gesture, so two never start in one update.
    // With no gesture the interval is not restarted, and the next update looks again.
    const bool gave =
        ((_duties & kScreens) != 0 && TapScreens()) || ((_duties & kDraws) != 0 && TapDraw());
    if (gave) {
        _lastGesture = now;
    }
}

// The order of the checks is the priority: the first screen that offers something gets the
// gesture, and the lobby comes last.
bool AutoPilot::TapScreens() {
    if (CameIn(_parts.transitionContinue.Get())) {
        Tap(_parts.transitionContinue->GetGameObject());
        return true;
    }
    if (const Brimholds::UI::UnlockUnitCard* card = _parts.unlockCard.Get();
        card != nullptr && card->IsActive()) {
        Tap(card->GetGameObject());
        return true;
    }
    // The drag needs a place to start and a place to end, so a missing key or lock passes the turn
    // to the checks below.
    if (const KeyLockElement* keyLock = _parts.keyLock.Get();
        keyLock != nullptr && keyLock->IsActive() && _parts.key && _parts.lock) {
        _pointer->Drag(engine::ScreenCenterOf(*_parts.key), engine::ScreenCenterOf(*_parts.lock),
                       kDragFrames);
        return true;
    }
    for (const engine::Ref<engine::Button>* button : {&_parts.winContinue, &_parts.loseContinue}) {
        if (CameIn(button->Get())) {
            Tap((*button)->GetGameObject());
            return true;
        }
    }
    if (TapPick()) {
        return true;
    }
    const Brimholds::UI::StartPanel* lobby = _parts.lobby.Get();
    // Once start has been pressed, the battle button is left alone even while the lobby still
    // shows.
    if (lobby != nullptr && lobby->IsShown() && !lobby->IsStartPressed() &&
        CameIn(_parts.battleButton.Get())) {
        Tap(_parts.battleButton->GetGameObject());
        return true;
    }
    return false;
}

bool AutoPilot::TapPick() {
    const Brimholds::UI::PickUnitsPanel* pick = _parts.pick.Get();
    if (pick == nullptr || !pick->IsShown() || !_deps.balance) {
        return false;
    }
    // The first cards shown, as many as a battle needs, and no others.
    const int wanted = _deps.balance->RequiredQuantity();
    // Counts visible cards only, and one card is corrected per call. With 3 wanted and cards 1 and
    // 4 of 5 selected, successive calls tap card 2, card 3 and card 4, and then the continue
    // button.
    int shown = 0;
    for (const engine::Ref<Brimholds::UI::UnitCardPick>& card : pick->Cards()) {
        if (!card || !card->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        const bool keep = shown++ < wanted;
        if (card->IsSelect() != keep) {
            Tap(card->GetGameObject());
            return true;
        }
    }
    if (Tappable(_parts.pickContinue.Get())) {
        Tap(_parts.pickContinue->GetGameObject());
        return true;
    }
    return false;
}

bool AutoPilot::TapDraw() {
    const DrawMechanic::SpinMachine* machine = _parts.drawMachine.Get();
    const engine::Button* button = _parts.drawButton.Get();
    // The round is read only after the manager is known to exist and the round to be running. Gold
    // equal to the price is enough for a draw.
    if (machine == nullptr || !_deps.roundManager || !_deps.roundManager->IsRoundRunning() ||
        machine->IsSpinning() || !Tappable(button) ||
        _deps.roundManager->CurrentRound().Gold < machine->CurrentPrice()) {
        return false;
    }
    Tap(button->GetGameObject());
    // Counts the taps sent, whether or not a spin follows.
    ++_drawTaps;
    return true;
}

void AutoPilot::Tap(const engine::GameObject& node) {
    _pointer->Tap(engine::ScreenCenterOf(node));
}

// Accepts null, so callers can pass the result of Get() from an unset reference directly.
bool AutoPilot::Tappable(const engine::Button* button) {
    return button != nullptr && button->GetGameObject().ActiveInHierarchy() &&
           button->IsInteractable();
}

// Stricter than Tappable: a button at scale 0.6 is passed over until it has grown to full size,
// even if it is already interactable.
bool AutoPilot::CameIn(const engine::Button* button) {
    return Tappable(button) && button->GetTransform().LocalScale().x >= 1.0f;
}

}  // namespace Vesk::Scenes
