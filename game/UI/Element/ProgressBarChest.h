#pragma once
// The chest bar of the end panels: the waves text ("0/5 waves"), the fill, and the picture of the
// chest the battle earned (one of four), played in with that chest's feedback.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class FeedbackPlayer;
class Image;
class Text;
}  // namespace engine
namespace Vesk::Vesk_Brimholds::RoundReward {
class RewardManager;
}

namespace Vesk {

class IEnemyWaves;

class ProgressBarChest final : public engine::Component {
public:
    struct Parts {
        engine::Ref<engine::Image> frontLine;
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Image> chest;
        // One per chest index.
        std::vector<std::string> chestSprites;
        std::vector<engine::Ref<engine::FeedbackPlayer>> chestFeedbacks;
    };

    ProgressBarChest() = default;
    ProgressBarChest(const ProgressBarChest&) = delete;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Construct(std::shared_ptr<const IEnemyWaves> enemyAI,
                   std::shared_ptr<const Vesk_Brimholds::RoundReward::RewardManager> rewardManager);

    // Fill 0, "0/{waves} waves", the earned chest shown and played in.
    void Show();
    void UpdateIconChest();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] int ChestIndex() const;

    Parts _parts;
    std::shared_ptr<const IEnemyWaves> _enemyAI;
    std::shared_ptr<const Vesk_Brimholds::RoundReward::RewardManager> _rewardManager;
};

// The bar's points: fully visible whenever they are enabled.
class PointProgressBarChest final : public engine::Component {
public:
    PointProgressBarChest() = default;
    PointProgressBarChest(const PointProgressBarChest&) = delete;

    void SetCanvasGroups(std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups) {
        _canvasGroups = std::move(canvasGroups);
    }

protected:
    void OnEnable() override;

private:
    std::vector<engine::Ref<engine::CanvasGroup>> _canvasGroups;
};

}  // namespace Vesk
