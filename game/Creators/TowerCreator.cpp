/*
 * Clones the template's object under the parent's object; the typed Create in the base class lands
 * here too.
 */
#include "game/Creators/TowerCreator.h"

#include "engine/core/Runtime.h"

namespace Vesk {

engine::GameObject& TowerCreator::Create(const engine::GameObject& templ,
                                         engine::Transform& parent) {
    return templ.GetRuntime().Instantiate(templ, &parent.GetGameObject());
}

}  // namespace Vesk
