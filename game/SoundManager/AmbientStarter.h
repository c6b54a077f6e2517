#pragma once
// Keeps the ambient loop going across rounds: starts it once the scene runs, starts it again at a
// new random position when a round ends, and swaps it for the battle music on the first upgrade
// received in a round.

#include <any>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Vesk {

class SoundManager;

class AmbientStarter final : public engine::Component {
public:
    using SoundsConfig = Brimholds::Data::SoundsConfig;

    AmbientStarter() = default;

    // Keeps the services and subscribes to RoundEnded and RoundUpgradeReceived. Throws
    // Utility::ArgumentNullError naming the first missing one.
    void Construct(std::shared_ptr<const SoundsConfig> soundsConfig, SoundManager* soundManager,
                   std::shared_ptr<GlobalGameEventBus> globalGameEventBus);

protected:
    // Plays the ambient loop (the services are injected by then).
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr float kBattleMusicVolume = 0.2f;

    void OnRoundEnded(GameEvent e, const std::any& param);
    void OnRoundUpgradeReceived(GameEvent e, const std::any& param);
    void PlayAmbientLoop();

    std::shared_ptr<const SoundsConfig> _sounds;
    engine::Ref<SoundManager> _manager;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    bool _isFirstCubeReached = false;
};

}  // namespace Vesk
