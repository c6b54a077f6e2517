#include "game/Scenes/QuickBattle.h"

#include "engine/async/Delay.h"
#include "engine/core/Runtime.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Level/Level.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Vesk::Scenes {

void QuickBattle::Construct(Dependencies dependencies) {
    _deps = std::move(dependencies);
    _deps.eventBus->SubscribeTo(GameEvent::RoundEnded, this, &QuickBattle::OnRoundEnded);
}

void QuickBattle::Start() {
    Begin();
}

void QuickBattle::Update() {
    DrawMechanic::SpinMachine* machine = _deps.drawMachine.Get();
    if (!_autoDraw || machine == nullptr || !machine->IsActiveAndEnabled() ||
        machine->IsSpinning() || !_deps.roundManager->IsRoundRunning()) {
        return;
    }
    if (_deps.roundManager->CurrentRound().Gold >= machine->CurrentPrice()) {
        machine->Draw();
        ++_autoDraws;
    }
}

void QuickBattle::OnDestroy() {
    if (_deps.eventBus) {
        _deps.eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this, &QuickBattle::OnRoundEnded);
    }
}

void QuickBattle::Begin() {
    UnitsManager::UnitList picked;
    const auto wanted = static_cast<std::size_t>(_deps.balance->RequiredQuantity());
    for (const std::shared_ptr<UnitConfig>& unit :
         _deps.unitsManager->GetUnlockUnits(_deps.playerSave->GetCurrentLevel())) {
        if (picked.size() == wanted) {
            break;
        }
        picked.push_back(unit);
    }
    picked.insert(picked.end(), _deps.specialConfigs.begin(), _deps.specialConfigs.end());
    _deps.unitsManager->UpdateSelectedList(picked);

    // The machine sets its reels up for the new selection when it is shown again.
    if (engine::GameObject* machine = _deps.drawMachineObject.Get()) {
        machine->SetActive(false);
    }
    _deps.level->Restart();
    _deps.level->StartBattle();
    if (engine::GameObject* machine = _deps.drawMachineObject.Get()) {
        machine->SetActive(true);
    }
    ++_battlesStarted;
    _autoDraws = 0;
}

void QuickBattle::OnRoundEnded(GameEvent, const std::any&) {
    NextBattle().WithCancellation(LifetimeToken()).Forget();
}

engine::Task<> QuickBattle::NextBattle() {
    co_await engine::Delay(GetRuntime().Tasks(), kNextBattleDelay, engine::Clock::Unscaled);
    // Back to the lobby, as the screens do once the reward is taken: the skills in play and the
    // General effects are cleared before the next battle puts them in play again.
    _deps.eventBus->DispatchEvent(GameEvent::RoundRequestRestart);
    Begin();
}

}  // namespace Vesk::Scenes
