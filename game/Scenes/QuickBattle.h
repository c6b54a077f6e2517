#pragma once
// TEMPORARY: stands in for the unit-pick panel until it exists. The lobby's battle button calls
// Begin, which picks the first unlocked unit types (as many as a battle needs) plus the reels'
// special entries, then prepares and starts a battle at the saved level. For runs that nobody
// watches it can begin the first battle by itself when the scene starts, and draw whenever the
// machine is free and the battle gold covers the price.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/DrawMachine/SpinMachine.h"
#include "game/Unit/UnitsManager.h"

#include <memory>

namespace Vesk {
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
    struct Dependencies {
        std::shared_ptr<const Brimholds::Data::GameBalance> balance;
        std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave;
        std::shared_ptr<Level> level;
        std::shared_ptr<const Utility::RoundDataManager> roundManager;
        std::shared_ptr<UnitsManager> unitsManager;
        UnitsManager::UnitList specialConfigs;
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
    // The first battle begins at scene start.
    void SetAutoBegin(bool autoBegin) { _autoBegin = autoBegin; }

protected:
    void Start() override;
    void Update() override;

private:
    Dependencies _deps;
    int _battlesStarted = 0;
    bool _autoDraw = false;
    bool _autoBegin = false;
    int _autoDraws = 0;
};

}  // namespace Vesk::Scenes
