#pragma once
// The battle screen, shown alone while a battle runs: the wave counter ("wave  2/5", pulsing
// "last wave" on the final wave), the wave banner, the round's experience text and bar, the
// health-bar layer and the objects that show skill feedback. Each frame, while shown, it follows
// the round's experience; at the round's end it fades the bar and the health bars out. A level-up
// would open the card panel; without one it is only logged.

#include "engine/core/Ref.h"
#include "game/Configs/TypeTriggerUpgrade.h"
#include "game/UI/BasePanel.h"
#include "game/Utils/GameEvent.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class FeedbackPlayer;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Vesk {
class HealthBarsContainer;
class IEnemyWaves;
namespace Utility {
class RoundData;
class RoundDataManager;
}  // namespace Utility
}  // namespace Vesk

namespace Vesk::Brimholds::UI {

class ShowTextAnimation;

class BattleRoundPanel final : public BasePanel {
public:
    static constexpr float kDefaultFontSize = 22.0f;
    static constexpr float kLastWavePulse = 3.0f;

    struct Parts {
        engine::Ref<engine::FeedbackPlayer> feedbackPlayerSliderExp;
        engine::Ref<engine::FeedbackPlayer> feedbackPlayerHealthBars;
        engine::Ref<engine::Text> waveText;
        engine::Ref<engine::Text> expText;
        // A horizontally filled image, 0..1.
        engine::Ref<engine::Image> sliderUpgradeProgress;
        engine::Ref<ShowTextAnimation> showTextAnimation;
        engine::Ref<engine::FeedbackPlayer> feedbackPlayerDamageText;
        engine::Ref<Vesk::HealthBarsContainer> healthBars;
        std::vector<engine::Ref<engine::GameObject>> objectSkill;
    };

    [[nodiscard]] UIPanels PanelType() const override { return UIPanels::Battle; }

    // What the screen writes: "wave  {0}/{1}" (the wave shown at least 1), the banner's
    // "wave  {0}", "{0}/{1} xp" with the progress rounded down and the bar's share (0 without a
    // cap), and the last wave's font size, 22 rising to 25 and back every 2 s of game time.
    [[nodiscard]] static std::string WaveText(int counterWaves, int wavesCount);
    [[nodiscard]] static std::string BannerText(int counterWaves);
    [[nodiscard]] static std::string ExpText(const Utility::RoundData& round);
    [[nodiscard]] static float ExpShare(const Utility::RoundData& round);
    [[nodiscard]] static float LastWaveFontSize(double gameTime);

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Construct(std::shared_ptr<Utility::RoundDataManager> roundManager,
                   std::shared_ptr<const IEnemyWaves> enemyAI);

    // Queries.
    [[nodiscard]] engine::FeedbackPlayer* FeedbackPlayerDamageText() const;
    [[nodiscard]] Vesk::HealthBarsContainer* HealthBarsContainer() const;

    // Commands.
    // true hides every skill-feedback object, false shows them.
    void EnabledObjectSkillFeedback(bool reset);
    // The experience text empty at font 22, the bar empty.
    void ResetValues();

protected:
    void Awake() override;
    engine::Task<> OnShow() override;
    engine::Task<> OnHide() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReceiveRoundUpgradeReceived(GameEvent e, const std::any& param);
    void ReceiveRoundEnemyWaveSpawned(GameEvent e, const std::any& param);
    void ReceiveRoundEnded(GameEvent e, const std::any& param);
    void OnUpgradeReached(Brimholds::Data::TypeTriggerUpgrade trigger);
    void WriteWaveCounter();
    // The canvas-group fades of the bar's and the health bars' players, from one alpha to the
    // other.
    void FadeBars(float from, float to) const;
    void Unsubscribe();

    Parts _parts;
    std::shared_ptr<Utility::RoundDataManager> _roundManager;
    std::shared_ptr<const IEnemyWaves> _enemyAI;
    bool _isSubscribed = false;
};

}  // namespace Vesk::Brimholds::UI
