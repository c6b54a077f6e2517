#pragma once
// A text that shows one currency's wallet amount in compact form ("1.5K"), counting to each new
// amount over 0.35 s and flashing green when it rose, red when it fell (not to 0). It starts with
// the first RoundReady after construction. Game time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "engine/tween/Tween.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/Utils/GameEvent.h"

#include <any>
#include <cstdint>
#include <memory>

namespace engine {
class Text;
}
namespace Vesk::Vesk_Brimholds::Skills {
class ResourceController;
}

namespace Vesk {

class GlobalGameEventBus;

class ViewCurrency final : public engine::Component {
public:
    static constexpr float kDefaultTimeSpeedText = 0.35f;
    static constexpr engine::Colour kRiseColour{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Colour kFallColour{1.0f, 0.0f, 0.0f, 1.0f};

    ViewCurrency() = default;
    ViewCurrency(const ViewCurrency&) = delete;

    // Scene data.
    void SetParts(engine::Ref<engine::Text> viewText, Vesk::TypeResource typeResource);
    // Stores both and waits for the next RoundReady.
    void Construct(std::shared_ptr<Vesk_Brimholds::Skills::ResourceController> resourceController,
                   std::shared_ptr<GlobalGameEventBus> eventBus);

    // Counts to the amount and flashes.
    void UpdateText(std::int32_t count);

protected:
    // Remembers the text's colour.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init(GameEvent e, const std::any& param);
    void UpdateValue(std::int32_t value, Vesk::TypeResource type);
    void StopTweens();

    engine::Ref<engine::Text> _viewText;
    Vesk::TypeResource _typeResource = Vesk::TypeResource::Gold;
    float _timeSpeedText = kDefaultTimeSpeedText;
    engine::Tween _tweenText;
    engine::Tween _tweenColor;
    std::shared_ptr<Vesk_Brimholds::Skills::ResourceController> _resourceController;
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    engine::Colour _firstColor = engine::Colour::White();
    std::int32_t _currentValue = 0;
    bool _initialized = false;
};

}  // namespace Vesk
