/*
 * Keeps the displayed number in step with one currency in the wallet. Construct supplies the
 * services and subscribes; from then on wallet changes and restart requests copy the wallet
 * amount. StepBack and OnExpObjectReached set the number apart from the wallet, letting it drop
 * behind and climb again as rewards land. Before Construct, the wallet-dependent methods fall back
 * on null checks.
 */
#include "game/UI/Currency/CurrencyView.h"

#include "game/Configs/GameBalance.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Data/GeneralManager.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Vesk {

void CurrencyView::Construct(
    SoundManager* soundManager, std::shared_ptr<const Brimholds::Data::SoundsConfig> soundsConfig,
    std::shared_ptr<Vesk_Brimholds::Skills::ResourceController> resourceController,
    std::shared_ptr<GlobalGameEventBus> globalGameEventBus,
    std::shared_ptr<const Brimholds::Data::GeneralManager> generalManager,
    std::shared_ptr<const Brimholds::Data::GameBalance> gameBalance) {
    // The arguments are tested before any member changes, so a throw leaves the wiring of an
    // earlier Construct in place.
    if (soundManager == nullptr) {
        throw Utility::ArgumentNullError("soundManager");
    }
    if (!soundsConfig) {
        throw Utility::ArgumentNullError("soundsConfig");
    }
    if (!resourceController) {
        throw Utility::ArgumentNullError("resourceController");
    }
    if (!globalGameEventBus) {
        throw Utility::ArgumentNullError("globalGameEventBus");
    }
    if (!generalManager) {
        throw Utility::ArgumentNullError("generalManager");
    }
    if (!gameBalance) {
        throw Utility::ArgumentNullError("gameBalance");
    }
    // Must run while the members still hold the old bus and wallet, or those listeners could no
    // longer be removed. On a first call both are null and it does nothing.
    Unsubscribe();
    _soundManager = soundManager;
    _sounds = std::move(soundsConfig);
    _resourceController = std::move(resourceController);
    _eventBus = std::move(globalGameEventBus);
    _generalManager = std::move(generalManager);
    _gameBalance = std::move(gameBalance);
    _eventBus->SubscribeTo(GameEvent::RoundRequestRestart, this,
                           &CurrencyView::OnRoundRequestRestart);
    _eventBus->SubscribeTo(GameEvent::RoundStarted, this, &CurrencyView::OnRoundStarted);
    _resourceController->ResChangedEvent().AddListener(this, &CurrencyView::OnResourceChanged);
    UpdateInfo();
}

void CurrencyView::UpdateInfo() {
    if (_resourceController) {
        SetCount(_resourceController->Get(_typeResource));
    }
}

void CurrencyView::OnExpObjectReached(int rewardCount) {
    Pulse();
    const std::int32_t wallet = _resourceController ? _resourceController->Get(_typeResource) : 0;
    // The cap keeps landing rewards from overtaking the wallet. With 100 shown, a wallet of 120
    // and rewards of 15, the first landing shows 115 and the second 120, not 130. Without a wallet
    // the cap is 0.
    SetCount(std::min(Count() + rewardCount, wallet));
    PlayReceiveSound(_soundManager.Get(), _sounds.get());
    PlayLightHaptic();
}

void CurrencyView::StepBack() {
    if (!_resourceController) {
        return;
    }
    // With a wallet of 120 and latest additions of 5 and 10, the view shows 105. An empty list
    // sums to 0 and leaves the full amount. The wallet itself is untouched, so the next refresh
    // shows its full amount again.
    const std::vector<std::int32_t> latest =
        _resourceController->GetLastAddedValue(_typeResource, 2);
    SetCount(_resourceController->Get(_typeResource) -
             std::accumulate(latest.begin(), latest.end(), 0));
}

void CurrencyView::OnDestroy() {
    Unsubscribe();
}

bool CurrencyView::ShowsAtCurrentLevel() const {
    // Without the level or reward data there is nothing to compare, so the counter shows.
    if (!_generalManager || !_gameBalance || !_gameBalance->RoundReward()) {
        return true;
    }
    // The drop level itself counts: with a drop level of 3, the counter stays hidden at 2 and
    // shows at 3.
    return _generalManager->GetCurrentLevel() >=
           _gameBalance->RoundReward()->GetDropLevel(_typeResource);
}

void CurrencyView::OnRoundRequestRestart(GameEvent, const std::any&) {
    UpdateInfo();
}

void CurrencyView::OnRoundStarted(GameEvent, const std::any&) {}

void CurrencyView::OnResourceChanged(std::int32_t, Vesk::TypeResource) {
    // The arguments are ignored and this view's own currency is read again, so a change in another
    // currency also triggers a refresh.
    UpdateInfo();
}

// Must mirror the subscriptions made in Construct. The bus and the wallet are shared and can
// outlive the view, so a listener left behind would be called on a destroyed object.
void CurrencyView::Unsubscribe() {
    if (_eventBus) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                                   &CurrencyView::OnRoundRequestRestart);
        _eventBus->UnsubscribeFrom(GameEvent::RoundStarted, this, &CurrencyView::OnRoundStarted);
    }
    if (_resourceController) {
        _resourceController->ResChangedEvent().RemoveListener(this,
                                                              &CurrencyView::OnResourceChanged);
    }
}

}  // namespace Vesk
