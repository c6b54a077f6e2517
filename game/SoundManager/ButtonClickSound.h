#pragma once
// Makes the button on its own object click: each click plays the interface sound of its kind on
// the effects group (so sound off and the repeat guard apply).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/Configs/SoundsConfig.h"
#include "game/SoundManager/TypeClickSound.h"

namespace Vesk {

class SoundManager;

class ButtonClickSound final : public engine::Component {
public:
    using SoundsConfig = Brimholds::Data::SoundsConfig;

    ButtonClickSound() = default;

    // Throws Utility::ArgumentNullError naming the first missing service.
    void Construct(std::shared_ptr<const SoundsConfig> sounds, SoundManager* soundManager);

    [[nodiscard]] TypeClickSound GetTypeClickSound() const { return _typeClickSound; }

    void SetTypeClickSound(TypeClickSound type) { _typeClickSound = type; }

protected:
    // Listens to the button on this object (logs an error when there is none).
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    TypeClickSound _typeClickSound = TypeClickSound::Default;
    engine::Ref<engine::Button> _button;
    std::shared_ptr<const SoundsConfig> _sounds;
    engine::Ref<SoundManager> _soundManager;
};

}  // namespace Vesk
