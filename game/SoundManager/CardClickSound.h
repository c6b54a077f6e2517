#pragma once
// Plays the card click on the effects group whenever its card's button is clicked.

#include <memory>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/Configs/SoundsConfig.h"

namespace Vesk {

class SoundManager;

class CardClickSound final : public engine::Component {
public:
    using SoundsConfig = Brimholds::Data::SoundsConfig;

    CardClickSound() = default;

    // Throws Utility::ArgumentNullError naming the first missing service.
    void Construct(std::shared_ptr<const SoundsConfig> sounds, SoundManager* soundManager);

    // Scene wiring, before the object is awakened.
    void SetButton(engine::Button* button) { _button = button; }

protected:
    // Listens to _button (logs an error when it is not set).
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void OnClick();

    engine::Ref<engine::Button> _button;
    std::shared_ptr<const SoundsConfig> _sounds;
    engine::Ref<SoundManager> _soundManager;
};

}  // namespace Vesk
