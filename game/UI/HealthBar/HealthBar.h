#pragma once
// One health bar bound to one IHealth: a unit bar follows a point of its unit on screen, a tower
// bar stays where the scene put it. Damage drops the front fill at once and the back fill
// follows after a short lag of scaled time; heals raise both and may show "+N". Hidden while full.

#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Unit/IHealth.h"

namespace Vesk {

class HealthBar final : public engine::Component {
public:
    static constexpr float kDefaultDelay = 0.2f;
    static constexpr engine::Colour kDefaultColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Colour kGreenColor{0.0f, 1.0f, 0.0f, 1.0f};

    // The bar's own pieces, set with the scene or template. Only healthBar and fill are needed.
    struct Parts {
        // The visible part: fading deactivates its object.
        engine::Ref<engine::Image> healthBar;
        engine::Ref<engine::Image> fill;
        engine::Ref<engine::Image> backFill;
        // The current health as a whole number (towers).
        engine::Ref<engine::Text> valueText;
        // Plays "+N" on heals through its first floating-text feedback.
        engine::Ref<engine::FeedbackPlayer> playerIncrease;
        // Lag of the back fill, seconds of scaled time.
        float delay = kDefaultDelay;
    };

    HealthBar() = default;
    // A clone takes the parts (re-pointed into its tree) and starts unbound.
    HealthBar(const HealthBar& other);

protected:
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

public:
    // Queries.
    // The bound health; null when unbound.
    [[nodiscard]] const engine::Ref<IHealth>& Health() const { return _boundHealth; }
    [[nodiscard]] float ReferenceHealth() const { return _health; }
    [[nodiscard]] bool IsFaded() const;
    [[nodiscard]] const Parts& GetParts() const { return _parts; }
    // Raised every frame while the point the bar follows no longer exists.
    [[nodiscard]] engine::Event<HealthBar&>& TargetMissed() { return _targetMissed; }

    // Commands.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    // Unit form: follows target inside the canvas rectangle, size in canvas units. Anchors the
    // bar to its layer's lower-left corner, so its position is canvas size times viewport point.
    void Init(const engine::Ref<engine::RectTransform>& rectCanvas,
              const engine::Ref<engine::Transform>& target, engine::Vec2 size,
              const engine::Ref<IHealth>& health, engine::Colour color, bool isValueShowed);
    // Tower form: a bar already bound keeps its health, whatever is passed. Green when
    // isColorChanged, else red.
    void Init(const engine::Ref<IHealth>& health, bool isValueShowed, bool isColorChanged);
    // A new reference value for the fill steps.
    void SetHealth(float health);
    // Reference value from that health's current health; refreshes the value text when shown.
    void Upgrade(const engine::Ref<IHealth>& health);
    void ChangeVisible(bool isVisible);
    void FillAll();
    void Fade();
    void UnFade();
    // Releases the bar: unbinds, drops its pending fill changes and deactivates it for reuse.
    void OnDied();

private:
    void Bind(const engine::Ref<IHealth>& health);
    void Unbind();
    // Drops the fill changes still waiting for their back-fill step.
    void CancelPendingChanges();
    void OnChangeHealth(float damage);
    void OnIncreaseHealth(float first, float increase);
    // Moves the front fill now and the back fill after the delay; not awaited.
    engine::Task<> ChangeRoutine(float value, engine::CancellationToken token);
    void RefreshValueText();
    void ShowValueText(bool isShown);

    Parts _parts;
    engine::Vec2 _canvasSize{};
    engine::Ref<engine::Transform> _targetPosition;
    bool _isActive = false;
    engine::Ref<engine::Camera> _camera;
    float _health = 0.0f;
    engine::Ref<IHealth> _boundHealth;
    engine::CancellationTokenSource _cancellationTokenSource;
    engine::Event<HealthBar&> _targetMissed;
};

}  // namespace Vesk
