/*
 * Finds a group's light by walking the views in list order, so an entry whose view or light is
 * gone is passed over for the next one of that type.
 */
#include "game/UI/Element/LightsManager.h"

#include <stdexcept>
#include <string>

namespace Vesk {

engine::Light& LightsManager::GetLighByType(LigtsType type) const {
    for (const engine::Ref<Vesk::LightView>& view : _lightView) {
        if (const Vesk::LightView* live = view.Get(); live != nullptr && live->Type() == type) {
            if (engine::Light* light = live->Light()) {
                return *light;
            }
        }
    }
    throw std::out_of_range("LightsManager: no light of type " +
                            std::to_string(static_cast<int>(type)));
}

}  // namespace Vesk
