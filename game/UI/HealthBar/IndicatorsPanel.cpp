/*
 * Shows damage numbers by passing each FlyingText damage event to one shared feedback player.
 * Awake subscribes, SpawnDamageText sets up the player's first floating-text feedback and plays it
 * at the hit position, and OnDestroy unsubscribes. The canvas is only stored here for the health
 * bars' layout.
 */
#include "game/UI/HealthBar/IndicatorsPanel.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Vesk {

void IndicatorsPanel::Awake() {
    // The instance is kept so that OnDestroy unsubscribes from the same object, or skips it if it
    // is already gone.
    _flyingText = engine::Ref<FlyingText>(FlyingText::Instance(GetRuntime()));
    if (FlyingText* flyingText = _flyingText.Get()) {
        flyingText->OnDamageEvent().AddListener(this, &IndicatorsPanel::SpawnDamageText);
    }
}

void IndicatorsPanel::OnDestroy() {
    if (FlyingText* flyingText = _flyingText.Get()) {
        flyingText->OnDamageEvent().RemoveListener(this, &IndicatorsPanel::SpawnDamageText);
    }
}

void IndicatorsPanel::Setup(engine::Ref<engine::RectTransform> canvas,
                            engine::Ref<engine::FeedbackPlayer> damageTextPlayer,
                            engine::ColourGradient colorUnitDamage) {
    _canvas = std::move(canvas);
    _damageTextPlayer = std::move(damageTextPlayer);
    _colorUnitDamage = std::move(colorUnitDamage);
}

void IndicatorsPanel::SpawnDamageText(float damage, const std::optional<std::string>& icon,
                                      const std::optional<engine::ColourGradient>& col,
                                      engine::Vec3 position) {
    engine::FeedbackPlayer* player = _damageTextPlayer.Get();
    engine::FloatingTextFeedback* feedback = DamageTextFeedback();
    // Without a player or a floating-text feedback the hit is simply not shown.
    if (player == nullptr || feedback == nullptr) {
        return;
    }
    // The floating text takes one colour: the gradient's start.
    const engine::ColourGradient& gradient = col.has_value() ? *col : _colorUnitDamage;
    // Damage is rounded up, so 12.1 shows as 13 and 0.4 as 1.
    feedback->SetColour(gradient.Evaluate(0.0f))
        .SetText(fmt::format("{}", static_cast<long long>(std::ceil(damage))));
    // Set even when the hit brings no icon, because the shared feedback would otherwise keep the
    // previous hit's icon.
    feedback->SetIcon(icon.value_or(std::string()));
    player->PlayAt(position);
}

engine::FloatingTextFeedback* IndicatorsPanel::DamageTextFeedback() const {
    const engine::FeedbackPlayer* player = _damageTextPlayer.Get();
    if (player == nullptr) {
        return nullptr;
    }
    const auto texts = player->FeedbacksOf<engine::FloatingTextFeedback>();
    // Only the first floating-text feedback is used; a player with none gives null, which
    // SpawnDamageText checks.
    return texts.empty() ? nullptr : texts.front();
}

}  // namespace Vesk
