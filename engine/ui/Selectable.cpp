/*
 * Works the answer out from current state on each call, so nothing has to be refreshed when a
 * group changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiContext.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() &&
           UiContext::Of(GetGameObject()).group.interactable;
}

}  // namespace engine
