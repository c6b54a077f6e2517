/*
 * Restores the chosen speed step from the player save and cycles it on each click. Inject has to
 * succeed before CurrentMultiplier or ClickSpeedUp is called, since both use the stored services
 * without a null check.
 */
#include "game/UI/Element/SpeedContoller/BattleSpeedController.h"

#include "engine/core/Log.h"
#include "game/Utility/ArgumentNullError.h"

#include <any>
#include <stdexcept>
#include <utility>

namespace Vesk {

void BattleSpeedController::Inject(std::shared_ptr<const Brimholds::Data::GameBalance> balance,
                                   std::shared_ptr<GlobalGameEventBus> eventBus,
                                   std::shared_ptr<Brimholds::Data::PlayerSave> playerSave) {
    // Every argument is checked before a member is assigned, so a throw leaves the earlier state
    // untouched.
    if (!balance) {
        throw Utility::ArgumentNullError("balance");
    }
    if (!eventBus) {
        throw Utility::ArgumentNullError("eventBus");
    }
    if (!playerSave) {
        throw Utility::ArgumentNullError("playerSave");
    }
    const int steps = static_cast<int>(balance->MultiplierSpeedOnGame().size());
    // At least one step is required: the clamp below needs a last index, and ClickSpeedUp divides
    // by the step count.
    if (steps == 0) {
        throw std::invalid_argument("GameBalance has no MultiplierSpeedOnGame steps");
    }
    _balance = std::move(balance);
    _eventBus = std::move(eventBus);
    _playerSave = std::move(playerSave);

    const int saved = _playerSave->GetCurrentIndexSpeedMultiplier();
    _indexSpeedMultiplier = saved;
    // With 3 steps, a saved 5 becomes 2 and a saved -1 becomes 0. The corrected index reaches the
    // save only with the next click.
    if (saved < 0 || saved >= steps) {
        _indexSpeedMultiplier = saved < 0 ? 0 : steps - 1;
        engine::Log::Warning("Saved speed step {0} is outside the {1} speed steps; using {2}",
                             saved, steps, _indexSpeedMultiplier);
    }
}

float BattleSpeedController::CurrentMultiplier() const {
    return _balance->GetGeneralMultiplierSpeed(_indexSpeedMultiplier);
}

void BattleSpeedController::ClickSpeedUp() {
    const int steps = static_cast<int>(_balance->MultiplierSpeedOnGame().size());
    // With 3 steps the index runs 0, 1, 2, then 0 again.
    _indexSpeedMultiplier = (_indexSpeedMultiplier + 1) % steps;
    // The payload is a float inside std::any, so listeners must cast to exactly float. During the
    // dispatch the save still holds the previous index.
    _eventBus->DispatchEvent(GameEvent::RoundTimeSpeedReceived, std::any(CurrentMultiplier()));
    _playerSave->SetCurrentIndexSpeedMultiplier(_indexSpeedMultiplier);
}

}  // namespace Vesk
