/*
 * Switches between the ambient loop and the battle music as round events arrive. Construct stores
 * the services and subscribes, Start plays the first loop, and OnDestroy unsubscribes. Between
 * them _isFirstCubeReached records whether this round's battle music has begun: the first upgrade
 * sets it and the round's end clears it.
 */
#include "game/SoundManager/AmbientStarter.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Utility/ArgumentNullError.h"

namespace Vesk {

void AmbientStarter::Construct(std::shared_ptr<const SoundsConfig> soundsConfig,
                               SoundManager* soundManager,
                               std::shared_ptr<GlobalGameEventBus> globalGameEventBus) {
    if (!soundsConfig) {
        throw Utility::ArgumentNullError("soundsConfig");
    }
    if (soundManager == nullptr) {
        throw Utility::ArgumentNullError("soundManager");
    }
    if (!globalGameEventBus) {
        throw Utility::ArgumentNullError("globalGameEventBus");
    }
    _sounds = std::move(soundsConfig);
    _manager = soundManager;
    _eventBus = std::move(globalGameEventBus);
    // Subscribing comes last, after the checks and the assignments, so a failed Construct leaves
    // no handler behind and a handler can rely on _sounds being set.
    _eventBus->SubscribeTo(GameEvent::RoundEnded, this, &AmbientStarter::OnRoundEnded);
    _eventBus->SubscribeTo(GameEvent::RoundUpgradeReceived, this,
                           &AmbientStarter::OnRoundUpgradeReceived);
}

void AmbientStarter::Start() {
    PlayAmbientLoop();
}

void AmbientStarter::OnDestroy() {
    // The bus is null if Construct never succeeded, and then there is nothing to unsubscribe.
    if (_eventBus) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this, &AmbientStarter::OnRoundEnded);
        _eventBus->UnsubscribeFrom(GameEvent::RoundUpgradeReceived, this,
                                   &AmbientStarter::OnRoundUpgradeReceived);
    }
}

void AmbientStarter::OnRoundEnded(GameEvent, const std::any&) {
    // Cleared even when the manager is gone, so the next round's first upgrade counts as the first
    // again.
    _isFirstCubeReached = false;
    if (_manager) {
        _manager->StopMusic();
    }
    PlayAmbientLoop();
}

void AmbientStarter::OnRoundUpgradeReceived(GameEvent, const std::any&) {
    // Later upgrades in the round must not restart the music from its beginning. Without a manager
    // the flag stays false, as no switch took place.
    if (_isFirstCubeReached || !_manager) {
        return;
    }
    _isFirstCubeReached = true;
    _manager->StopAmbient();
    _manager->PlayMusic(_sounds->BattleMusic(), true, kBattleMusicVolume);
}

void AmbientStarter::PlayAmbientLoop() {
    if (!_manager || !_sounds) {
        engine::Log::Error("AmbientStarter on '{}' has no sound manager to play through", Name());
        return;
    }
    _manager->PlayAmbient(_sounds->Ambient(), true, 1.0f);
}

}  // namespace Vesk
