#pragma once
// The health-bar layer's pool of unit bars: a spawn reuses the first inactive bar, or makes one
// from the template as a child of the layer. Bars are released when their unit dies, when the
// point they follow is gone, or all at once when the battle ends.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "game/UI/HealthBar/HealthBar.h"
#include "game/UI/HealthBar/IndicatorsPanel.h"
#include "game/Unit/IHealth.h"

namespace Vesk {

class HealthBarsContainer final : public engine::Component {
public:
    HealthBarsContainer() = default;
    // One per game scene; not cloned.
    HealthBarsContainer(const HealthBarsContainer&) = delete;

    // Queries.
    // Every bar made so far, in creation order; inactive ones are free.
    [[nodiscard]] const std::vector<engine::Ref<HealthBar>>& HealthBars() const {
        return _healthBars;
    }

    // Commands.
    // The panel whose canvas rectangle bars are laid out in, and the bar template (a HealthBar
    // on a detached template object).
    void Setup(engine::Ref<IndicatorsPanel> indicatorsPanel,
               engine::Ref<HealthBar> healthBarPrefab);
    // A bar over a unit: follows target, sized in canvas units, filled in color. Hidden while
    // full, except over a target with a MainTower among its ancestors, which shows at once.
    HealthBar& SpawnHealthBar(const engine::Ref<engine::Transform>& target,
                              const engine::Ref<IHealth>& health, engine::Vec2 size,
                              engine::Colour color, bool isValueShowed);
    // Deactivates the last bar bound to that health; its binding stays.
    void DestroyHealthBar(const engine::Ref<IHealth>& health);
    // Releases every bar.
    void Deactivate();
    void UpgradeHealthBar(const engine::Ref<IHealth>& health);
    void HealthBarVisible(const engine::Ref<IHealth>& health, bool isVisible);

protected:
    void OnDestroy() override;

private:
    void InitBar(HealthBar& bar, const engine::Ref<engine::Transform>& target,
                 const engine::Ref<IHealth>& health, engine::Vec2 size, engine::Colour color,
                 bool isValueShowed) const;
    [[nodiscard]] HealthBar& CreateBar();
    // Releases the bar whose followed point is gone.
    void OnTargetMissed(HealthBar& bar);
    // Live bars bound to this health, in list order.
    [[nodiscard]] std::vector<HealthBar*> BarsOf(const engine::Ref<IHealth>& health) const;

    engine::Ref<IndicatorsPanel> _indicatorsPanel;
    engine::Ref<HealthBar> _healthBarPrefab;
    std::vector<engine::Ref<HealthBar>> _healthBars;
};

}  // namespace Vesk
