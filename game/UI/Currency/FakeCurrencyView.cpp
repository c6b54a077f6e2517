/*
 * Landing reactions for two targets that ignore the reward count: both pulse and give a haptic,
 * and the first also plays a sound using what Construct stored.
 */
#include "game/UI/Currency/FakeCurrencyView.h"

#include "game/SoundManager/SoundManager.h"

#include <utility>

namespace Vesk {

void FakeCurrencyView::Construct(
    SoundManager* soundManager, std::shared_ptr<const Brimholds::Data::SoundsConfig> soundsConfig) {
    _soundManager = soundManager;
    _sounds = std::move(soundsConfig);
}

void FakeCurrencyView::OnExpObjectReached(int) {
    Pulse();
    PlayReceiveSound(_soundManager.Get(), _sounds.get());
    PlayLightHaptic();
}

void SkillView::OnExpObjectReached(int) {
    Pulse();
    PlayLightHaptic();
}

}  // namespace Vesk
