#pragma once
// Landing targets that count nothing: FakeCurrencyView pulses its icon with the landing sound and
// a light haptic; SkillView (the skill-pack cards' target) pulses with the haptic only. Neither
// has an entrance, an exit or a source.

#include "engine/core/Ref.h"
#include "game/UI/Currency/CurrencyViewBase.h"

#include <memory>

namespace Vesk::Brimholds::Data {
class SoundsConfig;
}

namespace Vesk {

class PulsingView : public CurrencyViewBase {
public:
    // Scene data.
    void SetIcon(engine::Ref<engine::RectTransform> presentIcon) {
        _presentIcon = std::move(presentIcon);
    }

    [[nodiscard]] engine::RectTransform* IconTransform() const override {
        return _presentIcon.Get();
    }

    void OnShow() override {}
    void Hide() override {}
    void UpdateInfo() override {}
    void StepBack() override {}

private:
    engine::Ref<engine::RectTransform> _presentIcon;
};

class FakeCurrencyView final : public PulsingView {
public:
    // Stores both as given.
    void Construct(SoundManager* soundManager,
                   std::shared_ptr<const Brimholds::Data::SoundsConfig> soundsConfig);

    void OnExpObjectReached(int rewardCount) override;

private:
    engine::Ref<SoundManager> _soundManager;
    std::shared_ptr<const Brimholds::Data::SoundsConfig> _sounds;
};

class SkillView final : public PulsingView {
public:
    void OnExpObjectReached(int rewardCount) override;
};

}  // namespace Vesk
