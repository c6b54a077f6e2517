#pragma once
// A counter with no source of its own: it keeps what landing rewards add (without a cap) until
// the scene ends, and shows at every level. Its sound services come from the first Init.

#include "engine/core/Ref.h"
#include "game/UI/Currency/CountingView.h"

#include <memory>

namespace Vesk::Brimholds::Data {
class PlayerSave;
class SoundsConfig;
}  // namespace Vesk::Brimholds::Data
namespace Vesk::Vesk_Brimholds::Skills {
class ResourceController;
}

namespace Vesk {

class ExpView final : public CountingView {
public:
    // Takes the services on the first call only.
    void Init(std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave,
              SoundManager* soundManager,
              std::shared_ptr<const Brimholds::Data::SoundsConfig> sounds,
              std::shared_ptr<Vesk_Brimholds::Skills::ResourceController> resourceController);

    [[nodiscard]] engine::RectTransform* PresentIcon() const { return IconTransform(); }
    [[nodiscard]] int GetExp(int /*id*/) const { return 0; }

    void UpdateInfo() override;
    void OnExpObjectReached(int rewardCount) override;
    void StepBack() override {}

private:
    bool _isInitialized = false;
    std::shared_ptr<const Brimholds::Data::PlayerSave> _playerSave;
    engine::Ref<SoundManager> _soundManager;
    std::shared_ptr<const Brimholds::Data::SoundsConfig> _sounds;
    std::shared_ptr<Vesk_Brimholds::Skills::ResourceController> _resourceController;
};

}  // namespace Vesk
