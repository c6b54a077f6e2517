#pragma once
// The lobby's unit-upgrade screen: one upgrade card per unit type unlocked at the player's level,
// in roster order (cards past them hidden). Each card's buttons are checked again after every
// level gained on any card and every 10 s of game time while the panel is up, so affordability
// and advertisement readiness are at most 10 s late.

#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"

#include <memory>
#include <vector>

namespace Vesk {
class UnitsManager;
}
namespace Vesk::Brimholds::Data {
class PlayerSave;
}
namespace Vesk::Brimholds::UI {
class UnitCardUpgrade;
}

namespace Vesk {

class UpgradePanel final : public Brimholds::UI::BasePanel {
public:
    static constexpr float kCooldownUpdate = 10.0f;

    [[nodiscard]] Brimholds::UI::UIPanels PanelType() const override {
        return Brimholds::UI::UIPanels::Upgrade;
    }

    // Scene data.
    void SetCards(std::vector<engine::Ref<Brimholds::UI::UnitCardUpgrade>> cards) {
        _cards = std::move(cards);
    }
    void Construct(std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave,
                   std::shared_ptr<const UnitsManager> unitsManager);

    [[nodiscard]] const std::vector<engine::Ref<Brimholds::UI::UnitCardUpgrade>>& Cards() const {
        return _cards;
    }
    // Seconds until the next re-check.
    [[nodiscard]] float CooldownUpdate() const { return _cooldownUpdate; }

    // Re-checks every shown card.
    void OnBuyUpgrade();

protected:
    // Follows every card's level gains.
    void Awake() override;
    engine::Task<> OnShow() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<Brimholds::UI::UnitCardUpgrade>> _cards;
    std::shared_ptr<const Brimholds::Data::PlayerSave> _playerSave;
    std::shared_ptr<const UnitsManager> _unitsManager;
    float _cooldownUpdate = kCooldownUpdate;
};

}  // namespace Vesk
