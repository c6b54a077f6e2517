/*
 * Passes a reel's changes on to one icon and its UI rectangle, which SetParts must supply before
 * the sprite or scale is touched.
 */
#include "game/DrawMachine/Slot.h"

#include "engine/core/Transform.h"
#include "game/Utility/ArgumentNullError.h"

#include <utility>

namespace Vesk::DrawMechanic {

void Slot::SetParts(engine::Ref<engine::Image> imageIcon,
                    engine::Ref<engine::RectTransform> rectTransform) {
    // Both references are checked before either is stored, so a throw leaves the slot as it was.
    if (!imageIcon) {
        throw Utility::ArgumentNullError("imageIcon");
    }
    if (!rectTransform) {
        throw Utility::ArgumentNullError("rectTransform");
    }
    _imageIcon = std::move(imageIcon);
    _rectTransform = std::move(rectTransform);
}

void Slot::OnCloned(const engine::CloneMap& map) {
    _imageIcon = map.Remap(_imageIcon);
    _rectTransform = map.Remap(_rectTransform);
}

engine::Vec3 Slot::Scale() const {
    return _rectTransform->GetTransform().LocalScale();
}

void Slot::SetConfig(std::shared_ptr<UnitConfig> config) {
    _config = std::move(config);
    // Reads through the member because config has been moved from; the caller must not pass null.
    _imageIcon->SetSpriteId(_config->IconDraw());
}

void Slot::SetScale(engine::Vec3 scale) {
    _rectTransform->GetTransform().SetLocalScale(scale);
}

}  // namespace Vesk::DrawMechanic
