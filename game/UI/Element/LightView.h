#pragma once
// One scene light and the group it belongs to; the tower panel shows only the TowerUi lights
// while it is shown and only the Default ones otherwise.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "game/UI/Element/LigtsType.h"

namespace Vesk {

class LightView final : public engine::Component {
public:
    LightView() = default;
    LightView(const LightView&) = delete;

    // Scene data.
    void SetParts(engine::Ref<engine::Light> light, LigtsType type) {
        _light = std::move(light);
        _type = type;
    }

    [[nodiscard]] engine::Light* Light() const { return _light.Get(); }
    [[nodiscard]] LigtsType Type() const { return _type; }

private:
    engine::Ref<engine::Light> _light;
    LigtsType _type = LigtsType::Default;
};

}  // namespace Vesk
