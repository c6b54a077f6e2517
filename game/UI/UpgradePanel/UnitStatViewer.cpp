/*
 * Formats a stat and its change into the row's texts and toggles the parts that mark an upgrade.
 * Show and ShowCooldown are alternative ways to fill the same two texts, so the last call wins.
 * Links that are gone are skipped.
 */
#include "game/UI/UpgradePanel/UnitStatViewer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Vesk {

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* live = text.Get()) {
        live->SetText(value);
    }
}

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

}  // namespace

// With value 12.5 and diff 1.5 the texts read 12.5 and 14.0; a zero or negative diff hides the
// second text, the icon and the highlight.
void UnitStatViewer::Show(float value, float diff) const {
    SetShown(_parts.background.Get(), diff > 0.0f);
    SetText(_parts.valueText, fmt::format("{:.1f}", value));
    SetText(_parts.nextValueText, fmt::format("{:.1f}", value + diff));
    SetVisibleUpgrade(diff > 0.0f);
    // Comes last, so the rebuild measures the new texts and visibility.
    if (engine::HorizontalLayoutGroup* row = _parts.horizontalLayoutGroup.Get()) {
        engine::LayoutRebuilder::ForceRebuildLayout(
            engine::RectTransform::Ensure(row->GetGameObject()));
    }
}

void UnitStatViewer::ShowCooldown(float value, float diff) const {
    SetText(_parts.valueText, fmt::format("{:.2f}s", value));
    // Two decimals with the sign always shown.
    SetText(_parts.nextValueText, fmt::format("{:+.2f}", diff));
    // Unlike Show, a negative change stays visible: 1.5 and -0.25 read 1.50s and -0.25.
    SetShown(_parts.nextValueText.Get(), diff != 0.0f);
}

void UnitStatViewer::SetVisibleUpgrade(bool isVisible) const {
    SetShown(_parts.upgradeIcon.Get(), isVisible);
    SetShown(_parts.nextValueText.Get(), isVisible);
}

}  // namespace Vesk
