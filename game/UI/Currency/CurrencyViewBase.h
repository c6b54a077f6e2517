#pragma once
// A counter that flying rewards land on: the icon they fly to, the view's entrance and exit, a
// refresh from its source, a landing (icon pulse, count, sound, light haptic) and a step back
// that lowers the count before the rewards arrive.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine {
class RectTransform;
}
namespace Vesk::Brimholds::Data {
class SoundsConfig;
}

namespace Vesk {

class SoundManager;

class CurrencyViewBase : public engine::Component {
public:
    static constexpr float kPulseScale = 1.4f;
    static constexpr float kPulseSeconds = 0.2f;

    CurrencyViewBase() = default;
    CurrencyViewBase(const CurrencyViewBase&) = delete;

    // Where flying rewards land; null when the view has no icon.
    [[nodiscard]] virtual engine::RectTransform* IconTransform() const = 0;

    // The object on, then the entrance.
    void Show();
    virtual void OnShow() = 0;
    virtual void Hide() = 0;
    virtual void UpdateInfo() = 0;
    virtual void OnExpObjectReached(int rewardCount) = 0;
    virtual void StepBack() = 0;

protected:
    // Stops the view's tween, sets the icon to 1.4 and eases it back to 1 over 0.2 s (game time).
    void Pulse();
    // The ReceiveExp1 clip once, at volume 1; nothing without the services.
    void PlayReceiveSound(SoundManager* soundManager,
                          const Brimholds::Data::SoundsConfig* sounds) const;
    // The light-impact preset, subject to the haptics cooldown.
    void PlayLightHaptic() const;

    engine::Tween _tween;
};

}  // namespace Vesk
