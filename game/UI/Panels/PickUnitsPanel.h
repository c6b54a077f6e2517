#pragma once
// The unit pick before a battle, shown over the lobby: one card per unit type unlocked at the
// player's level, in roster order (cards past them hidden). The counter shows the selected cards
// out of the balance's required quantity, green when they match (and continue works), red
// otherwise. Continue sets the battle's units (the selected types in card order, then the special
// entries) and prepares and starts the battle; the round's start hides the panel. There is no way
// back to the lobby.

#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"
#include "game/Unit/UnitsManager.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Vesk {
class Level;
}
namespace Vesk::Brimholds::Data {
class GameBalance;
class PlayerSave;
}  // namespace Vesk::Brimholds::Data

namespace Vesk::Brimholds::UI {

class UnitCardPick;

class PickUnitsPanel final : public BasePanel {
public:
    struct Parts {
        UnitsManager::UnitList specialConfigs;
        std::vector<engine::Ref<UnitCardPick>> cards;
        engine::Ref<engine::Button> buttonContinue;
        engine::Ref<engine::Text> counterPicks;
    };

    [[nodiscard]] UIPanels PanelType() const override { return UIPanels::PickUnits; }

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    // The entries added after the picked units (the reels' special results).
    void SetSpecialConfigs(UnitsManager::UnitList configs) {
        _parts.specialConfigs = std::move(configs);
    }
    void Construct(std::shared_ptr<UnitsManager> unitsManager,
                   std::shared_ptr<const Data::PlayerSave> playerSave,
                   std::shared_ptr<const Data::GameBalance> balance);
    // Once, from the UI root at scene start.
    void Init(std::shared_ptr<Level> level) { _level = std::move(level); }

    [[nodiscard]] const std::vector<engine::Ref<UnitCardPick>>& Cards() const {
        return _parts.cards;
    }

    // The counter and whether continue works.
    void CheckCondition();
    void OnContinueClick();

protected:
    // Binds continue and every card.
    void Awake() override;
    engine::Task<> OnShow() override;
    void OnDestroy() override;

private:
    Parts _parts;
    std::shared_ptr<UnitsManager> _unitsManager;
    std::shared_ptr<const Data::PlayerSave> _playerSave;
    std::shared_ptr<const Data::GameBalance> _balance;
    std::shared_ptr<Level> _level;
};

}  // namespace Vesk::Brimholds::UI
