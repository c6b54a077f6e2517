/*
 * Resets the page on each show: OnShow rewinds the scroll before BasePanel's own show is awaited,
 * then UpdateInfo settles which content object is up.
 */
#include "game/UI/Shop/ShopPanel.h"

#include "engine/ui/ScrollRect.h"

namespace Vesk::IAPShop {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}

}  // namespace

engine::Task<> ShopPanel::UpdateInfo() {
    // The opposite state is set first, so enableGo is switched off and on again even when already
    // shown.
    SetActive(_parts.disableGo, true);
    SetActive(_parts.enableGo, false);
    SetActive(_parts.disableGo, false);
    SetActive(_parts.enableGo, true);
    co_return;
}

engine::Task<> ShopPanel::OnShow() {
    if (engine::ScrollRect* scroll = _parts.scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    co_await BasePanel::OnShow();
    co_await UpdateInfo();
}

}  // namespace Vesk::IAPShop
