#pragma once
// TEMPORARY: stands in for the lobby and the unit-pick panel until the screen flow exists; the
// screen-flow work replaces it. Once the scene has started it picks the first unlocked unit types
// (as many as a battle needs) plus the reels' special entries, prepares and starts a battle and
// shows the draw machine; a few seconds after each round ends it requests the restart and starts
// the next one. For runs that nobody watches it can also draw by itself whenever the machine is
// free and the battle gold covers the price.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/DrawMachine/SpinMachine.h"
#include "game/Unit/UnitsManager.h"
#include "game/Utils/GameEvent.h"

#include <any>
#include <cstdint>
#include <memory>

namespace Vesk {
class GlobalGameEventBus;
class Level;
namespace Utility {
class RoundDataManager;
}  // namespace Utility
namespace Brimholds::Data {
class GameBalance;
class PlayerSave;
}  // namespace Brimholds::Data
}  // namespace Vesk

namespace Vesk::Scenes {

class QuickBattle final : public engine::Component {
public:
    // Real seconds between a round's end and the next battle.
    static constexpr float kNextBattleDelay = 3.0f;

    struct Dependencies {
        std::shared_ptr<const Brimholds::Data::GameBalance> balance;
        std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave;
        std::shared_ptr<GlobalGameEventBus> eventBus;
        std::shared_ptr<Level> level;
        std::shared_ptr<const Utility::RoundDataManager> roundManager;
        std::shared_ptr<UnitsManager> unitsManager;
        UnitsManager::UnitList specialConfigs;
        engine::Ref<engine::GameObject> drawMachineObject;
        engine::Ref<DrawMechanic::SpinMachine> drawMachine;
    };

    QuickBattle() = default;
    QuickBattle(const QuickBattle&) = delete;

    void Construct(Dependencies dependencies);

    // Queries.
    [[nodiscard]] DrawMechanic::SpinMachine* DrawMachine() const { return _deps.drawMachine.Get(); }
    [[nodiscard]] int BattlesStarted() const { return _battlesStarted; }
    // Draws pressed by the launcher itself since the last battle started.
    [[nodiscard]] int AutoDraws() const { return _autoDraws; }

    // Commands.
    // Picks the units and starts a battle at the saved level.
    void Begin();
    void SetAutoDraw(bool autoDraw) { _autoDraw = autoDraw; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnRoundEnded(GameEvent e, const std::any& isWin);
    engine::Task<> NextBattle();

    Dependencies _deps;
    int _battlesStarted = 0;
    bool _autoDraw = false;
    int _autoDraws = 0;
};

}  // namespace Vesk::Scenes
