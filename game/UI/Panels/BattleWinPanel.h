#pragma once
// The win panel: the battle's win reward (every wave counted, chest 3), its end area, and a
// victory effect at the world origin, made on the first show and turned by a random angle on each.
// Its continue button hides the end area and closes the panel, whatever the level.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/UI/Panels/BattleEndPanel.h"

namespace Vesk::Brimholds::UI {

class BattleWinPanel final : public BattleEndPanel {
public:
    static constexpr float kMaxVfxTurnDegrees = 180.0f;

    [[nodiscard]] UIPanels PanelType() const override { return UIPanels::Win; }

    // Scene data: the end area and the effect's template.
    void SetWinParts(engine::Ref<engine::GameObject> endPanel,
                     engine::Ref<engine::GameObject> vfxPrefab);

    // The continue button's handler.
    void EndSkillsPanel();

protected:
    void OnContinue() override { EndSkillsPanel(); }
    void PrepareReward(Vesk_Brimholds::RoundReward::RewardManager& rewards) override;
    [[nodiscard]] const std::string& Clip(
        const Brimholds::Data::SoundsConfig& sounds) const override;
    void BeforeReward() override;
    void AfterClip() override;

private:
    engine::Ref<engine::GameObject> _endPanel;
    engine::Ref<engine::GameObject> _vfxPrefab;
    engine::Ref<engine::GameObject> _vfx;
};

}  // namespace Vesk::Brimholds::UI
