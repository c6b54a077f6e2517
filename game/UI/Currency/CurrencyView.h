#pragma once
// The wallet counter of one currency: shows the wallet amount, refreshed on every wallet change
// and on RoundRequestRestart; a landing reward adds its share but never above the wallet; a step
// back lowers it by the currency's two latest additions. Hidden (scale 0) while the player's
// level is below the currency's drop level.

#include "engine/core/Ref.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/UI/Currency/CountingView.h"
#include "game/Utils/GameEvent.h"

#include <any>
#include <cstdint>
#include <memory>

namespace Vesk::Brimholds::Data {
class GameBalance;
class GeneralManager;
class SoundsConfig;
}  // namespace Vesk::Brimholds::Data
namespace Vesk::Vesk_Brimholds::Skills {
class ResourceController;
}

namespace Vesk {

class GlobalGameEventBus;

class CurrencyView final : public CountingView {
public:
    // Scene data.
    void SetTypeResource(Vesk::TypeResource typeResource) { _typeResource = typeResource; }

    // Tests each in order and throws ArgumentNullError naming the first missing one; then
    // listens to the bus and the wallet and refreshes once.
    void Construct(SoundManager* soundManager,
                   std::shared_ptr<const Brimholds::Data::SoundsConfig> soundsConfig,
                   std::shared_ptr<Vesk_Brimholds::Skills::ResourceController> resourceController,
                   std::shared_ptr<GlobalGameEventBus> globalGameEventBus,
                   std::shared_ptr<const Brimholds::Data::GeneralManager> generalManager,
                   std::shared_ptr<const Brimholds::Data::GameBalance> gameBalance);

    [[nodiscard]] Vesk::TypeResource TypeResource() const { return _typeResource; }

    void UpdateInfo() override;
    void OnExpObjectReached(int rewardCount) override;
    void StepBack() override;

protected:
    void OnDestroy() override;
    [[nodiscard]] bool ShowsAtCurrentLevel() const override;

private:
    void OnRoundRequestRestart(GameEvent e, const std::any& param);
    void OnRoundStarted(GameEvent e, const std::any& param);
    void OnResourceChanged(std::int32_t amount, Vesk::TypeResource type);
    void Unsubscribe();

    Vesk::TypeResource _typeResource = Vesk::TypeResource::Gold;
    engine::Ref<SoundManager> _soundManager;
    std::shared_ptr<const Brimholds::Data::SoundsConfig> _sounds;
    std::shared_ptr<Vesk_Brimholds::Skills::ResourceController> _resourceController;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    std::shared_ptr<const Brimholds::Data::GeneralManager> _generalManager;
    std::shared_ptr<const Brimholds::Data::GameBalance> _gameBalance;
};

}  // namespace Vesk
