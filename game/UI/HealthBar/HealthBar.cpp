/*
 * Turns health events into relative fill steps, each the changed amount divided by a reference
 * health taken at Init, SetHealth or Upgrade. Init binds the listeners and fills the bar;
 * ChangeRoutine then moves the front fill, waits, and moves the back fill. Unbinding also cancels
 * the waiting steps, so a reused bar gets none from its previous unit. Visibility belongs to the
 * healthBar image's object, while the bar's own object being inactive marks it as released.
 */
#include "game/UI/HealthBar/HealthBar.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/FloatingTextFeedback.h"

namespace Vesk {

namespace {

// Whole-number text of a health value, truncated toward zero.
std::string TruncatedText(float value) {
    return fmt::format("{}", static_cast<long long>(std::trunc(value)));
}

void SetActive(const engine::Ref<engine::Image>& image, bool active) {
    if (engine::Image* live = image.Get()) {
        live->GetGameObject().SetActive(active);
    }
}

// Steps are added to the present fill, so overlapping changes add up instead of overwriting each
// other.
void AddFill(const engine::Ref<engine::Image>& image, float step) {
    if (engine::Image* live = image.Get()) {
        live->SetFillAmount(live->FillAmount() + step);
    }
}

}  // namespace

// Only the parts are copied. The binding, target, token source and TargetMissed listeners start
// empty, so a clone does not react to the original's unit.
HealthBar::HealthBar(const HealthBar& other) : Component(other), _parts(other._parts) {}

void HealthBar::Update() {
    if (!_isActive) {
        return;
    }
    if (!_camera) {
        _camera = engine::Ref<engine::Camera>(engine::Camera::Main(GetRuntime()));
    }
    engine::Transform* target = _targetPosition.Get();
    // Get is null both for a target never set and for one that was destroyed; the raw handle tells
    // them apart.
    if (target == nullptr) {
        // A tower bar follows nothing; a unit bar whose point is gone reports it.
        if (_targetPosition.RawHandle() != nullptr) {
            _targetMissed.Invoke(*this);
        }
        return;
    }
    if (engine::Camera* camera = _camera.Get()) {
        // On a 1920 by 1080 canvas, a viewport point of (0.5, 0.25) puts the bar at (960, 270).
        const engine::Vec3 viewport = camera->WorldToViewportPoint(target->Position());
        engine::RectTransform::Ensure(GetGameObject())
            .SetAnchoredPosition({_canvasSize.x * viewport.x, _canvasSize.y * viewport.y});
    }
}

void HealthBar::OnDestroy() {
    Unbind();
    // Unbind has cancelled the old token source and put a new one in its place; this cancels the
    // new one too.
    _cancellationTokenSource.Cancel();
}

void HealthBar::OnCloned(const engine::CloneMap& map) {
    // The copied references still point at the template's pieces. Without the remap, a clone would
    // move the template's fills and text.
    _parts.healthBar = map.Remap(_parts.healthBar);
    _parts.fill = map.Remap(_parts.fill);
    _parts.backFill = map.Remap(_parts.backFill);
    _parts.valueText = map.Remap(_parts.valueText);
    _parts.playerIncrease = map.Remap(_parts.playerIncrease);
}

bool HealthBar::IsFaded() const {
    const engine::Image* healthBar = _parts.healthBar.Get();
    // A bar without a healthBar image counts as faded.
    return healthBar == nullptr || !healthBar->GetGameObject().ActiveSelf();
}

void HealthBar::Init(const engine::Ref<engine::RectTransform>& rectCanvas,
                     const engine::Ref<engine::Transform>& target, engine::Vec2 size,
                     const engine::Ref<IHealth>& health, engine::Colour color, bool isValueShowed) {
    // A reused bar drops everything of its previous unit first.
    Unbind();
    _canvasSize = rectCanvas ? rectCanvas->Size() : engine::Vec2{};
    _targetPosition = target;
    _camera = engine::Ref<engine::Camera>(engine::Camera::Main(GetRuntime()));
    Bind(health);
    // Health at this moment counts as a full bar: a unit that starts with 80 is drawn full at 80,
    // and 20 damage then takes off a quarter.
    _health = health ? health->CurrentHealth() : 0.0f;
    Fade();

    engine::RectTransform& rect = engine::RectTransform::Ensure(GetGameObject());
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetSizeDelta(size);

    ShowValueText(isValueShowed);
    if (isValueShowed) {
        RefreshValueText();
    }
    if (engine::Image* fill = _parts.fill.Get()) {
        fill->SetColour(color);
    }
    _isActive = true;
    FillAll();
}

void HealthBar::Init(const engine::Ref<IHealth>& health, bool isValueShowed, bool isColorChanged) {
    if (!_boundHealth) {
        Bind(health);
    }
    // A bar that was already bound did not pass through Unbind, so waiting back-fill steps must be
    // dropped here or they would land on the refilled bar.
    CancelPendingChanges();
    // Read from the bound health, because the argument is ignored when the bar already had one.
    _health = _boundHealth ? _boundHealth->CurrentHealth() : 0.0f;
    Fade();
    if (isValueShowed) {
        ShowValueText(true);
        RefreshValueText();
    }
    if (engine::Image* fill = _parts.fill.Get()) {
        fill->SetColour(isColorChanged ? kGreenColor : kDefaultColor);
    }
    _isActive = true;
    FillAll();
}

void HealthBar::SetHealth(float health) {
    // Changes only the divisor of later steps; the fills stay where they are.
    _health = health;
    Fade();
}

void HealthBar::Upgrade(const engine::Ref<IHealth>& health) {
    if (health) {
        _health = health->CurrentHealth();
    }
    Fade();
    const engine::Text* valueText = _parts.valueText.Get();
    if (valueText != nullptr && valueText->GetGameObject().ActiveSelf()) {
        RefreshValueText();
    }
}

void HealthBar::ChangeVisible(bool isVisible) {
    if (isVisible) {
        UnFade();
    } else {
        Fade();
    }
}

void HealthBar::FillAll() {
    if (engine::Image* fill = _parts.fill.Get()) {
        fill->SetFillAmount(1.0f);
    }
    if (engine::Image* backFill = _parts.backFill.Get()) {
        backFill->SetFillAmount(1.0f);
    }
    // A full bar is hidden, and OnChangeHealth relies on the full front fill to know when to show
    // it again.
    Fade();
}

void HealthBar::Fade() {
    SetActive(_parts.healthBar, false);
}

void HealthBar::UnFade() {
    SetActive(_parts.healthBar, true);
}

void HealthBar::OnDied() {
    // Unbinding comes first, so later events of this health no longer reach the bar once it is
    // free for another unit.
    Unbind();
    _canvasSize = {};
    _targetPosition.Reset();
    ShowValueText(false);
    GetGameObject().SetActive(false);
}

void HealthBar::Bind(const engine::Ref<IHealth>& health) {
    // Does not remove earlier listeners, so callers must unbind first or check that nothing is
    // bound.
    _boundHealth = health;
    if (IHealth* live = health.Get()) {
        live->OnChangeHealth().AddListener(this, &HealthBar::OnChangeHealth);
        live->OnIncreaseHealth().AddListener(this, &HealthBar::OnIncreaseHealth);
        live->Died().AddListener(this, &HealthBar::OnDied);
    }
}

void HealthBar::Unbind() {
    // If the health object is already gone there are no listeners to remove, but the reference and
    // waiting steps are still dropped.
    if (IHealth* live = _boundHealth.Get()) {
        live->OnChangeHealth().RemoveListener(this, &HealthBar::OnChangeHealth);
        live->OnIncreaseHealth().RemoveListener(this, &HealthBar::OnIncreaseHealth);
        live->Died().RemoveListener(this, &HealthBar::OnDied);
    }
    _boundHealth.Reset();
    CancelPendingChanges();
}

void HealthBar::CancelPendingChanges() {
    _cancellationTokenSource.Cancel();
    // Later changes need a token that is not cancelled, hence the new source.
    _cancellationTokenSource = engine::CancellationTokenSource();
}

void HealthBar::OnChangeHealth(float damage) {
    const engine::Image* fill = _parts.fill.Get();
    // Tested before ChangeRoutine lowers the fill. Only a hit on a full bar shows it; a
    // part-filled bar hidden through ChangeVisible stays hidden.
    if (fill != nullptr && fill->FillAmount() >= 1.0f) {
        UnFade();
    }
    ChangeRoutine(-damage, _cancellationTokenSource.Token()).Forget();
}

void HealthBar::OnIncreaseHealth(float first, float increase) {
    (void)first;
    if (engine::FeedbackPlayer* player = _parts.playerIncrease.Get()) {
        const auto texts = player->FeedbacksOf<engine::FloatingTextFeedback>();
        if (!texts.empty()) {
            // Rounded up, so a heal of 0.3 reads "+1". The text has to be set before Play.
            texts.front()->SetText(fmt::format("+{}", static_cast<long long>(std::ceil(increase))));
        }
        player->Play();
    }
    ChangeRoutine(increase, _cancellationTokenSource.Token()).Forget();
}

engine::Task<> HealthBar::ChangeRoutine(float value, engine::CancellationToken token) {
    // Nothing changes while the layer is switched off, and the fills do not catch up later.
    const engine::GameObject* layer = GetGameObject().Parent();
    // The reference health is a divisor, so zero or less ends the routine before any fill moves.
    if ((layer != nullptr && !layer->ActiveInHierarchy()) || _health <= 0.0f) {
        co_return;
    }
    // With a reference of 200, damage of 50 arrives as -50 and takes the fill from 1.0 to 0.75;
    // the back fill makes the same step after the delay.
    AddFill(_parts.fill, value / _health);

    // The default delay of 0.2 s gives 200 ms.
    const double milliseconds = std::trunc(static_cast<double>(_parts.delay) * 1000.0);
    co_await engine::DelayMs(GetRuntime().Tasks(), milliseconds, engine::Clock::Scaled, token);

    // The bar may have been switched off or given another reference during the wait, so both
    // conditions are tested again.
    if (GetGameObject().ActiveSelf() && _health > 0.0f) {
        AddFill(_parts.backFill, value / _health);
    }
    const engine::Text* valueText = _parts.valueText.Get();
    if (valueText != nullptr && _boundHealth && valueText->GetGameObject().ActiveSelf()) {
        RefreshValueText();
    }
    const engine::Image* fill = _parts.fill.Get();
    // A heal that brings the front fill back to full hides the bar.
    if (fill != nullptr && fill->FillAmount() >= 1.0f) {
        Fade();
    }
}

void HealthBar::RefreshValueText() {
    engine::Text* valueText = _parts.valueText.Get();
    const IHealth* health = _boundHealth.Get();
    if (valueText != nullptr && health != nullptr) {
        valueText->SetText(TruncatedText(health->CurrentHealth()));
    }
}

void HealthBar::ShowValueText(bool isShown) {
    if (engine::Text* valueText = _parts.valueText.Get()) {
        valueText->GetGameObject().SetActive(isShown);
    }
}

}  // namespace Vesk
