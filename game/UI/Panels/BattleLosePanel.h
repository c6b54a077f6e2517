#pragma once
// The lose panel: the battle's loss reward (the waves before the last one sent; chest from the
// waves reached). Its feedback players go back to their first values whenever it is turned off.

#include "engine/core/Ref.h"
#include "game/UI/Panels/BattleEndPanel.h"

#include <vector>

namespace engine {
class FeedbackPlayer;
}

namespace Vesk::Brimholds::UI {

class BattleLosePanel final : public BattleEndPanel {
public:
    [[nodiscard]] UIPanels PanelType() const override { return UIPanels::Lose; }

protected:
    // Also collects every feedback player below the panel, inactive ones included.
    void Awake() override;
    void OnDisable() override;
    void PrepareReward(Vesk_Brimholds::RoundReward::RewardManager& rewards) override;
    [[nodiscard]] const std::string& Clip(
        const Brimholds::Data::SoundsConfig& sounds) const override;

private:
    std::vector<engine::Ref<engine::FeedbackPlayer>> _feedbackPlayers;
};

}  // namespace Vesk::Brimholds::UI
