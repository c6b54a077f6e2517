/*
 * Hands out health bars from a growing list in which an inactive object means a free bar.
 * SpawnHealthBar takes or creates one and InitBar binds it. The other calls find bars by comparing
 * the bound health object. Entries are not removed from the list, so loops skip references whose
 * bar was destroyed.
 */
#include "game/UI/HealthBar/HealthBarsContainer.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Runtime.h"
#include "game/Tower/MainTower.h"

namespace Vesk {

void HealthBarsContainer::Setup(engine::Ref<IndicatorsPanel> indicatorsPanel,
                                engine::Ref<HealthBar> healthBarPrefab) {
    _indicatorsPanel = std::move(indicatorsPanel);
    _healthBarPrefab = std::move(healthBarPrefab);
}

HealthBar& HealthBarsContainer::SpawnHealthBar(const engine::Ref<engine::Transform>& target,
                                               const engine::Ref<IHealth>& health,
                                               engine::Vec2 size, engine::Colour color,
                                               bool isValueShowed) {
    for (const engine::Ref<HealthBar>& ref : _healthBars) {
        HealthBar* bar = ref.Get();
        if (bar != nullptr && !bar->GetGameObject().ActiveSelf()) {
            // Activating the bar takes it out of the free ones, so the next spawn passes over it.
            bar->GetGameObject().SetActive(true);
            InitBar(*bar, target, health, size, color, isValueShowed);
            return *bar;
        }
    }
    HealthBar& bar = CreateBar();
    InitBar(bar, target, health, size, color, isValueShowed);
    return bar;
}

void HealthBarsContainer::DestroyHealthBar(const engine::Ref<IHealth>& health) {
    const std::vector<HealthBar*> bars = BarsOf(health);
    // The deactivated bar can be reused at once; HealthBar::Init drops the old binding when that
    // happens.
    if (!bars.empty()) {
        bars.back()->GetGameObject().SetActive(false);
    }
}

void HealthBarsContainer::Deactivate() {
    for (const engine::Ref<HealthBar>& ref : _healthBars) {
        if (HealthBar* bar = ref.Get()) {
            // Inactive bars are included, which also clears bindings left by DestroyHealthBar.
            bar->OnDied();
        }
    }
}

void HealthBarsContainer::UpgradeHealthBar(const engine::Ref<IHealth>& health) {
    for (HealthBar* bar : BarsOf(health)) {
        bar->Upgrade(health);
        // Upgrade leaves the bar faded, so it has to be shown again afterwards.
        bar->UnFade();
    }
}

void HealthBarsContainer::HealthBarVisible(const engine::Ref<IHealth>& health, bool isVisible) {
    for (HealthBar* bar : BarsOf(health)) {
        bar->ChangeVisible(isVisible);
    }
}

void HealthBarsContainer::OnDestroy() {
    for (const engine::Ref<HealthBar>& ref : _healthBars) {
        if (HealthBar* bar = ref.Get()) {
            // Bars can outlive this component, and their event must not call into it once it is
            // destroyed.
            bar->TargetMissed().RemoveListener(this, &HealthBarsContainer::OnTargetMissed);
        }
    }
}

void HealthBarsContainer::InitBar(HealthBar& bar, const engine::Ref<engine::Transform>& target,
                                  const engine::Ref<IHealth>& health, engine::Vec2 size,
                                  engine::Colour color, bool isValueShowed) const {
    // Without a panel the bar gets an empty canvas reference and works with a zero canvas size,
    // which keeps it at its anchor corner.
    const IndicatorsPanel* panel = _indicatorsPanel.Get();
    bar.Init(panel != nullptr ? panel->Canvas() : engine::Ref<engine::RectTransform>(), target,
             size, health, color, isValueShowed);
    // A bar over a tower's part shows from the start instead of waiting for the first hit.
    if (const engine::Transform* followed = target.Get();
        followed != nullptr && followed->GetGameObject().GetComponentInParent<MainTower>()) {
        // Must come after Init, which ends by fading the full bar.
        bar.UnFade();
    }
}

HealthBar& HealthBarsContainer::CreateBar() {
    const HealthBar* prefab = _healthBarPrefab.Get();
    // Reached only when no free bar was found, so a missing template goes unnoticed while reuse is
    // enough.
    if (prefab == nullptr) {
        throw std::logic_error("HealthBarsContainer has no health bar template");
    }
    engine::GameObject& object =
        GetRuntime().Instantiate(prefab->GetGameObject(), &GetGameObject());
    object.GetTransform().SetLocalPosition(engine::Vec3::Zero());
    object.GetTransform().SetLocalRotation(engine::Quat::Identity());
    HealthBar& bar = *object.GetComponent<HealthBar>();
    // Subscribed once at creation and kept through reuse; subscribing on each spawn would add the
    // same listener again.
    bar.TargetMissed().AddListener(this, &HealthBarsContainer::OnTargetMissed);
    _healthBars.emplace_back(&bar);
    return bar;
}

void HealthBarsContainer::OnTargetMissed(HealthBar& bar) {
    // The bar raises this event every frame while its point is missing. OnDied clears the target
    // and deactivates the bar, which ends the reports.
    bar.OnDied();
}

std::vector<HealthBar*> HealthBarsContainer::BarsOf(const engine::Ref<IHealth>& health) const {
    std::vector<HealthBar*> bars;
    const IHealth* wanted = health.Get();
    // Unbound bars also hold a null health, so without this check a null argument would match all
    // of them.
    if (wanted == nullptr) {
        return bars;
    }
    for (const engine::Ref<HealthBar>& ref : _healthBars) {
        HealthBar* bar = ref.Get();
        if (bar != nullptr && bar->Health().Get() == wanted) {
            bars.push_back(bar);
        }
    }
    return bars;
}

}  // namespace Vesk
