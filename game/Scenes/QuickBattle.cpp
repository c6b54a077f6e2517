/*
 * Launches battles through injected services, so Construct has to run before Begin or Update.
 * Begin settles the unit selection before restarting the level; Update then draws at most once per
 * call, and only while a round is running.
 */
#include "game/Scenes/QuickBattle.h"

#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Level/Level.h"

namespace Vesk::Scenes {

void QuickBattle::Construct(Dependencies dependencies) {
    _deps = std::move(dependencies);
}

void QuickBattle::Start() {
    if (_autoBegin) {
        Begin();
    }
}

void QuickBattle::Update() {
    DrawMechanic::SpinMachine* machine = _deps.drawMachine.Get();
    // The null test comes before the machine is used, and the short-circuit skips the remaining
    // checks without one.
    if (!_autoDraw || machine == nullptr || !machine->IsActiveAndEnabled() ||
        machine->IsSpinning() || !_deps.roundManager->IsRoundRunning()) {
        return;
    }
    if (_deps.roundManager->CurrentRound().Gold >= machine->CurrentPrice()) {
        machine->Draw();
        ++_autoDraws;
    }
}

void QuickBattle::Begin() {
    UnitsManager::UnitList picked;
    const auto wanted = static_cast<std::size_t>(_deps.balance->RequiredQuantity());
    for (const std::shared_ptr<UnitConfig>& unit :
         _deps.unitsManager->GetUnlockUnits(_deps.playerSave->GetCurrentLevel())) {
        // With fewer unlocked units than wanted, the loop ends early and takes them all.
        if (picked.size() == wanted) {
            break;
        }
        picked.push_back(unit);
    }
    // Added after the cap: 5 wanted and 2 special entries give 7.
    picked.insert(picked.end(), _deps.specialConfigs.begin(), _deps.specialConfigs.end());
    _deps.unitsManager->UpdateSelectedList(picked);
    // The battle screen shows with RoundStarted, and the draw machine sets its reels up for the
    // new selection as it wakes with it.
    _deps.level->Restart();
    _deps.level->StartBattle();
    ++_battlesStarted;
    _autoDraws = 0;
}

}  // namespace Vesk::Scenes
