/*
 * Supplies the feedback that currency views share: activation, an icon pulse, a receive sound and
 * a light haptic. Derived views provide the icon and the entrance; a missing icon, sound source or
 * haptics manager just drops that piece of feedback.
 */
#include "game/UI/Currency/CurrencyViewBase.h"

#include "engine/audio/IHapticsBackend.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Configs/SoundsConfig.h"
#include "game/HapticManager/HapticManager.h"
#include "game/SoundManager/SoundManager.h"

namespace Vesk {

void CurrencyViewBase::Show() {
    // Activation comes first because CountingView's Hide ends by switching the object off.
    GetGameObject().SetActive(true);
    OnShow();
}

void CurrencyViewBase::Pulse() {
    _tween.Kill();
    engine::RectTransform* icon = IconTransform();
    if (icon == nullptr) {
        return;
    }
    // The scale is set outright, not multiplied onto the current one, so pulses in quick
    // succession do not add up.
    icon->GetTransform().SetLocalScale(engine::Vec3::One() * kPulseScale);
    _tween = engine::Scale(icon->GetTransform(), 1.0f, kPulseSeconds);
}

void CurrencyViewBase::PlayReceiveSound(SoundManager* soundManager,
                                        const Brimholds::Data::SoundsConfig* sounds) const {
    if (soundManager != nullptr && sounds != nullptr) {
        (void)soundManager->PlaySoundOneShot(sounds->ReceiveExp1(), 1.0f);
    }
}

void CurrencyViewBase::PlayLightHaptic() const {
    if (HapticManager* haptics = HapticManager::Instance(GetRuntime())) {
        haptics->PlayLightHaptic(engine::HapticPreset::LightImpact);
    }
}

}  // namespace Vesk
