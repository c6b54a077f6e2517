#pragma once
// One row of the unit-stats panel: a stat's value and, when the next level raises it, the value
// it rises to (one decimal) with the upgrade icon and the highlight behind the row; or, for a
// cooldown, the value in seconds (two decimals) and the signed change when there is one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/UpgradePanel/UnitStatType.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace engine

namespace Vesk {

class UnitStatViewer final : public engine::Component {
public:
    struct Parts {
        UnitStatType type = UnitStatType::Health;
        engine::Ref<engine::Image> background;
        // May be null.
        engine::Ref<engine::Image> upgradeIcon;
        engine::Ref<engine::Text> valueText;
        engine::Ref<engine::Text> nextValueText;
        engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    };

    UnitStatViewer() = default;
    UnitStatViewer(const UnitStatViewer&) = delete;

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    [[nodiscard]] UnitStatType Type() const { return _parts.type; }

    void Show(float value, float diff) const;
    void ShowCooldown(float value, float diff) const;
    void SetVisibleUpgrade(bool isVisible) const;

private:
    Parts _parts;
};

}  // namespace Vesk
