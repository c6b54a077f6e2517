#pragma once
// The draw machine: each press of its button pays battle gold and spins every reel; once all reels
// have stopped, every group of two or more equal results acts: a unit type sends two units per
// reel, "Gold" pays 15 gold per reel, "Empty" does nothing. Waits run in scaled time.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Configs/Cube/BattleExpLevelsConfig.h"
#include "game/DrawMachine/Cell.h"
#include "game/Unit/UnitConfig.h"
#include "game/Unit/UnitsManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vesk::DrawMechanic {

class SpinMachine final : public engine::Component {
public:
    static constexpr float kDefaultDelayBetweenCells = 0.1f;
    static constexpr std::int32_t kGoldPerCell = 15;
    static constexpr int kUnitsPerCell = 2;
    static constexpr float kLightWait = 0.4f;
    static constexpr float kAfterEffectWait = 0.2f;

    // The machine's scene data: the UI objects the scene builder creates.
    struct Parts {
        engine::Ref<engine::Button> buttonDraw;
        engine::Ref<engine::Text> buttonDrawPrice;
        engine::Ref<engine::Text> counterCurrentGold;
        // Array order is reel index.
        std::vector<engine::Ref<Cell>> cells;
        // Seconds of scaled time between the starts of neighbouring reels.
        float delayBetweenCells = kDefaultDelayBetweenCells;
    };

    // What the machine uses from the battle: the roster, the round's battle gold, the draw price
    // table and the player's side.
    struct Dependencies {
        std::shared_ptr<const UnitsManager> unitsManager;
        // The round's AddGold (any sign) and its gold event, raised with the new total.
        std::function<void(std::int32_t amount)> addGold;
        engine::Event<std::int32_t>* onUpdateGoldValue = nullptr;
        std::shared_ptr<const Brimholds::Data::BattleExpLevelsConfig> battleExpLevels;
        // The player side's SpawnUnit: count units of the type at its current level.
        std::function<void(const UnitConfig& config, int count)> spawnUnit;
    };

    // One group of equal results, in reporting order.
    struct Data {
        std::vector<engine::Ref<Cell>> Cells;
        std::shared_ptr<UnitConfig> Config;
        int Count = 0;
    };
    // Keyed by entry name, in the order the names first appeared.
    using ResultMap = std::vector<std::pair<std::string, Data>>;

    // Validates and binds the button, every reel's OnResult and the gold event; call it before
    // the machine is first enabled. Throws std::invalid_argument naming what is missing.
    void Init(Parts parts, Dependencies dependencies);

protected:
    // The start of each battle: reels set up with the roster's selection, "0" gold plus the
    // battle's starting gold paid in, button on, the first draw's price.
    void OnEnable() override;
    // Stops the reels and turns their lights off; a running result routine goes on.
    void OnDisable() override;
    void OnDestroy() override;

public:
    // Queries.
    [[nodiscard]] bool IsSpinning() const { return _isSpinning; }
    [[nodiscard]] std::int32_t CurrentPrice() const { return _currentPrice; }

    // Commands.
    // The draw button's handler.
    void Draw();
    // Handler of every reel's OnResult.
    void ProcessingResult(Cell& obj);
    // Applies the groups in order; not awaited. An error still ends the draw and re-decides the
    // button, then goes to the unobserved-exception handler.
    engine::Task<> ActionResult(ResultMap result);
    // Handler of the round's gold event.
    void OnUpdateGoldValue(std::int32_t obj);

private:
    [[nodiscard]] bool IsReady() const { return _dependencies.unitsManager != nullptr; }
    engine::Task<> ApplyGroup(const std::string& name, const Data& group,
                              engine::CancellationToken token);
    void TurnLights(const Data& group);
    void ShowPrice();
    void Unbind();

    Parts _parts;
    Dependencies _dependencies;
    std::vector<engine::Ref<Cell>> _countResult;
    bool _isSpinning = false;
    std::int32_t _currentPrice = 0;
};

}  // namespace Vesk::DrawMechanic
