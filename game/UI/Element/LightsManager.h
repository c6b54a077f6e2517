#pragma once
// The scene's lights, each with its group: the light of a group is the first entry's.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/Element/LightView.h"

#include <vector>

namespace Vesk {

class LightsManager final : public engine::Component {
public:
    LightsManager() = default;
    LightsManager(const LightsManager&) = delete;

    // Scene data.
    void SetLightViews(std::vector<engine::Ref<Vesk::LightView>> lightViews) {
        _lightView = std::move(lightViews);
    }

    [[nodiscard]] const std::vector<engine::Ref<Vesk::LightView>>& LightView() const {
        return _lightView;
    }
    // The light of the first entry of the type; throws std::out_of_range naming the type when
    // there is none.
    [[nodiscard]] engine::Light& GetLighByType(LigtsType type) const;

private:
    std::vector<engine::Ref<Vesk::LightView>> _lightView;
};

}  // namespace Vesk
