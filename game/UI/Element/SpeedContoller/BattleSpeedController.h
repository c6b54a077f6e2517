#pragma once
// Holds the chosen battle-speed step (an index into the balance's speed steps, kept in the
// player profile) and announces each new step's factor on the game bus.

#include "engine/core/Component.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <memory>

namespace Vesk {

class BattleSpeedController final : public engine::Component {
public:
    BattleSpeedController() = default;

    // Takes the saved step, clamped into the steps with a warning when it lies outside them.
    // Throws Utility::ArgumentNullError naming a missing service; std::invalid_argument when the
    // balance has no speed steps.
    void Inject(std::shared_ptr<const Brimholds::Data::GameBalance> balance,
                std::shared_ptr<GlobalGameEventBus> eventBus,
                std::shared_ptr<Brimholds::Data::PlayerSave> playerSave);

    [[nodiscard]] int IndexSpeedMultiplier() const { return _indexSpeedMultiplier; }
    // The speed factor of the chosen step.
    [[nodiscard]] float CurrentMultiplier() const;

    // The next step (after the last, the first): RoundTimeSpeedReceived with its factor, then
    // saved.
    void ClickSpeedUp();

private:
    int _indexSpeedMultiplier = 0;
    std::shared_ptr<const Brimholds::Data::GameBalance> _balance;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    std::shared_ptr<Brimholds::Data::PlayerSave> _playerSave;
};

}  // namespace Vesk
