/*
 * Relays panel and round events to a list of counter views. Start makes three bus subscriptions
 * and OnDestroy undoes the same three; in between, a round start hides the views and a restart
 * request refreshes the active ones. The views are held by Ref, so the loops resolve each one
 * again and pass over those that give null.
 */
#include "game/UI/Currency/ExpViewPanel.h"

#include "engine/core/GameObject.h"
#include "game/UI/Currency/CurrencyView.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Vesk {

void ExpViewPanel::Construct(std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave) {
    if (!playerSave) {
        // Thrown before the assignment, so a failed call leaves the earlier save in place.
        throw Utility::ArgumentNullError("playerSave");
    }
    _playerSave = std::move(playerSave);
}

std::vector<std::pair<CurrencyView*, TypeResource>>
ExpViewPanel::GetExpViewTargetsWithResourceType() const {
    std::vector<std::pair<CurrencyView*, TypeResource>> targets;
    for (const engine::Ref<CurrencyViewBase>& view : _expViews) {
        // A null view and a view of another type both give null from the cast, so neither gets a
        // pair.
        if (auto* counter = dynamic_cast<CurrencyView*>(view.Get())) {
            targets.emplace_back(counter, counter->TypeResource());
        }
    }
    return targets;
}

void ExpViewPanel::UpdateInfo() {
    for (const engine::Ref<CurrencyViewBase>& view : _expViews) {
        if (CurrencyViewBase* live = view.Get(); live && live->GetGameObject().ActiveSelf()) {
            live->UpdateInfo();
        }
    }
}

engine::Task<> ExpViewPanel::OnShow() {
    // Views start their entrance only once the base panel's own show has finished. Inactive views
    // are included, unlike in UpdateInfo, because Show switches the object on.
    co_await BasePanel::OnShow();
    for (const engine::Ref<CurrencyViewBase>& view : _expViews) {
        if (CurrencyViewBase* live = view.Get()) {
            live->Show();
        }
    }
}

void ExpViewPanel::Start() {
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->SubscribeTo(GameEvent::RoundStarted, this, &ExpViewPanel::ReceiveRoundStarted);
        bus->SubscribeTo(GameEvent::RoundRequestRestart, this,
                         &ExpViewPanel::ReceiveRoundRequestRestart);
        bus->SubscribeTo(GameEvent::RoundReady, this, &ExpViewPanel::ReceiveRoundReady);
    }
}

void ExpViewPanel::OnDestroy() {
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->UnsubscribeFrom(GameEvent::RoundStarted, this, &ExpViewPanel::ReceiveRoundStarted);
        bus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                             &ExpViewPanel::ReceiveRoundRequestRestart);
        bus->UnsubscribeFrom(GameEvent::RoundReady, this, &ExpViewPanel::ReceiveRoundReady);
    }
}

void ExpViewPanel::ReceiveRoundStarted(GameEvent, const std::any&) {
    for (const engine::Ref<CurrencyViewBase>& view : _expViews) {
        if (CurrencyViewBase* live = view.Get()) {
            live->Hide();
        }
    }
}

void ExpViewPanel::ReceiveRoundRequestRestart(GameEvent, const std::any&) {
    UpdateInfo();
}

void ExpViewPanel::ReceiveRoundReady(GameEvent, const std::any&) {}

}  // namespace Vesk
