/*
 * Adds a sprite child to a parent. A flat look is turned 90 degrees about x to lie down; any other
 * is billboarded with its pivot at the bottom centre, so a height of 2 placed at y 0 reaches from
 * 0 to 2.
 */
#include "game/Scenes/WorldSprites.h"

#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace Vesk::Scenes {

engine::GameObject& MakeSprite(engine::GameObject& parent, const std::string& name,
                               const SpriteLook& look) {
    engine::GameObject& object = parent.CreateChild(name);
    object.GetTransform().SetLocalPosition(look.Position);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>(look.Sprite, look.Colour, look.Size);
    sprite.SetSortingOrder(look.SortingOrder);
    if (look.Flat) {
        object.GetTransform().SetLocalRotation(engine::Quat::Euler({90.0f, 0.0f, 0.0f}));
    } else {
        sprite.SetBillboard(true);
        // Stands on its position rather than being centred on it.
        sprite.SetPivot({0.5f, 0.0f});
    }
    return object;
}

}  // namespace Vesk::Scenes
