#pragma once
// A card of the unit-upgrade panel: the unit's level ("<size=22>LVL</size>\n" and the level from
// 1), stars, health ("{0} HP"), power ("{0:f2} PW", attack speed times damage) and the price of the
// next level. The player buys that level for gold when the wallet holds the price; when it does
// not, a ready rewarded advertisement ("UpgradeUnit") offers it instead. Every level gained is
// saved at once and raises OnBuyUpgrade. At the last stat row the card offers nothing.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "game/UI/Panels/UnitCard.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace Vesk::Brimholds::Data {
class PlayerSave;
}
namespace Vesk::Vesk_Brimholds::Skills {
class IResourceController;
}

namespace Vesk::Brimholds::UI {

class UnitCardUpgrade final : public UnitCard {
public:
    static constexpr engine::Colour kColorRed{0.9254902f, 0.1607843f, 0.2156863f, 1.0f};
    static constexpr engine::Colour kColorWhite{0.9607844f, 0.9607844f, 0.9607844f, 1.0f};
    static constexpr const char* kPlacementRewardUpgrade = "UpgradeUnit";

    struct Parts {
        engine::Ref<engine::Text> levelText;
        engine::Ref<engine::Text> priceText;
        engine::Ref<engine::Text> healthText;
        engine::Ref<engine::Text> attackText;
        engine::Ref<engine::Button> buttonUpgrade;
        engine::Ref<engine::Button> buttonRewardUpgrade;
        engine::Ref<engine::Image> panelUpgrade;
    };

    UnitCardUpgrade() = default;

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Construct(std::shared_ptr<Vesk_Brimholds::Skills::IResourceController> resourceController,
                   std::shared_ptr<Data::PlayerSave> playerSave);

    [[nodiscard]] engine::Event<>& OnBuyUpgrade() { return _onBuyUpgrade; }

    void UpdateCard() override;
    // Which buttons show and take taps, the price and its colour.
    void CheckPurchase() const;
    // The gold purchase; without the price in the wallet it only refreshes the card.
    void ClickUpgradeUnit();
    // Asks for the rewarded advertisement.
    void GetRewardUpgradeUnit();
    // The advertisement's reward: a free level for this card's placement at a level below the
    // last.
    void OnReward(const std::string& placement);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool AtLastLevel() const;
    // The haptic, the punch, the level raised and saved, the card redrawn, OnBuyUpgrade.
    void GainLevel();

    Parts _parts;
    std::shared_ptr<Vesk_Brimholds::Skills::IResourceController> _resourceController;
    std::shared_ptr<Data::PlayerSave> _playerSave;
    std::string _placementRewardUpgrade = kPlacementRewardUpgrade;
    engine::Colour _colorRed = kColorRed;
    engine::Colour _colorWhite = kColorWhite;
    engine::Event<> _onBuyUpgrade;
};

}  // namespace Vesk::Brimholds::UI
