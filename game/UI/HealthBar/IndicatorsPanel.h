#pragma once
// The heads-up display's indicator layer: owns the canvas rectangle health bars are laid out in
// and shows a floating damage number for every hit reported through FlyingText.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/ColourGradient.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/FloatingTextFeedback.h"
#include "engine/ui/RectTransform.h"
#include "game/Vfx/FlyingText.h"

namespace Vesk {

class IndicatorsPanel final : public engine::Component {
public:
    IndicatorsPanel() = default;
    // One per game scene; not cloned.
    IndicatorsPanel(const IndicatorsPanel&) = delete;

protected:
    // Starts listening to FlyingText's damage numbers.
    void Awake() override;
    void OnDestroy() override;

public:
    // Queries.
    // The rectangle bars are laid out in.
    [[nodiscard]] const engine::Ref<engine::RectTransform>& Canvas() const { return _canvas; }

    // Commands.
    // The canvas rectangle, the damage-number player (its first floating-text feedback shows the
    // numbers; the settings switch this player) and the tint used when a hit brings none.
    void Setup(engine::Ref<engine::RectTransform> canvas,
               engine::Ref<engine::FeedbackPlayer> damageTextPlayer,
               engine::ColourGradient colorUnitDamage);
    // Shows the damage rounded up to a whole number at the world position.
    void SpawnDamageText(float damage, const std::optional<std::string>& icon,
                         const std::optional<engine::ColourGradient>& col, engine::Vec3 position);

private:
    // The player's first floating-text feedback, or null. Looked up on use: it lives inside the
    // player.
    [[nodiscard]] engine::FloatingTextFeedback* DamageTextFeedback() const;

    engine::Ref<engine::RectTransform> _canvas;
    engine::Ref<engine::FeedbackPlayer> _damageTextPlayer;
    engine::ColourGradient _colorUnitDamage;
    engine::Ref<FlyingText> _flyingText;
};

}  // namespace Vesk
