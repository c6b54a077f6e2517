#pragma once
// A unit-stats screen of the upgrade family (it answers Upgrade too): stat rows, a unit preview,
// position indicators and browse and back buttons. Nothing in the game opens or fills it; its
// browse buttons only move the index within the positions.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"
#include "game/UI/UpgradePanel/UnitStatType.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace Vesk::Brimholds::Data {
class PlayerSave;
struct UnitStats;
}  // namespace Vesk::Brimholds::Data

namespace Vesk {

class RawUnitView;
class UnitStatViewer;

class UnitStatsPanel final : public Brimholds::UI::BasePanel {
public:
    static constexpr int kMaxUnitCountOnDice = 3;

    struct Parts {
        engine::Ref<RawUnitView> rawUnitView;
        std::vector<engine::Ref<engine::Image>> diceIndicators;
        std::string notActiveIndicatorSprite;
        std::vector<engine::Ref<UnitStatViewer>> unitStatViewers;
        engine::Ref<engine::Button> prevUnitButton;
        engine::Ref<engine::Button> nextUnitButton;
        std::vector<engine::Ref<engine::Button>> backButtons;
    };

    [[nodiscard]] Brimholds::UI::UIPanels PanelType() const override {
        return Brimholds::UI::UIPanels::Upgrade;
    }

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Init(std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave) {
        _playerSave = std::move(playerSave);
    }

    // Queries.
    [[nodiscard]] int CurrentUnitIndex() const { return _currentUnitIndex; }
    [[nodiscard]] engine::Event<>& BackButtonClicked() { return _backButtonClicked; }
    // The pair (stat, difference) a row of the type shows; (0, 0) for types without a field.
    [[nodiscard]] static std::pair<float, float> GetStats(UnitStatType type,
                                                          const Brimholds::Data::UnitStats& stats,
                                                          const Brimholds::Data::UnitStats& diff);

    // Commands.
    // Stores the index and shows the panel; the die is not used.
    void Show(int diceId, int currentUnitIndex);
    void UpdateInfo() {}
    void SetStatViewers(const Brimholds::Data::UnitStats& stats,
                        const Brimholds::Data::UnitStats& diff) const;
    void ShowRawUnit(int diceId, int unitIndex, int evolLevel) const;
    void ShowCurrentIndicator(int counter, int index) const;

protected:
    // Records each indicator's own sprite and binds the buttons.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPrevClicked();
    void OnNextClicked();
    void OnBackClicked();

    Parts _parts;
    std::shared_ptr<const Brimholds::Data::PlayerSave> _playerSave;
    std::vector<std::string> _activeIndicatorSprites;
    int _currentUnitIndex = 0;
    int _maxUnitCountOnDice = kMaxUnitCountOnDice;
    engine::Event<> _backButtonClicked;
};

}  // namespace Vesk
