/*
 * A landing becomes an icon pulse, a higher count, a sound and a haptic, played through the
 * services that Init stored. A refresh has no outside source to read, so it writes the present
 * count back.
 */
#include "game/UI/Currency/ExpView.h"

#include "game/SoundManager/SoundManager.h"

#include <utility>

namespace Vesk {

void ExpView::Init(std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave,
                   SoundManager* soundManager,
                   std::shared_ptr<const Brimholds::Data::SoundsConfig> sounds,
                   std::shared_ptr<Vesk_Brimholds::Skills::ResourceController> resourceController) {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _playerSave = std::move(playerSave);
    _soundManager = soundManager;
    _sounds = std::move(sounds);
    _resourceController = std::move(resourceController);
}

void ExpView::UpdateInfo() {
    SetCount(Count());
}

void ExpView::OnExpObjectReached(int rewardCount) {
    Pulse();
    // Landings add up: at 12, a reward of 5 sets 17.
    SetCount(Count() + rewardCount);
    PlayReceiveSound(_soundManager.Get(), _sounds.get());
    PlayLightHaptic();
}

}  // namespace Vesk
