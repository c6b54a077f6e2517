/*
 * Keeps a list of pooled effects parented to one object, at first use taking an instance from the
 * pool and afterwards reusing it. SpawnVfx looks for a live match by name and either attaches a
 * new instance or switches the existing ones on. The deactivating methods leave the list as it is,
 * which is what makes the reuse possible.
 */
#include "game/Vfx/UnitVfxsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Pool/PoolManager.h"
#include "game/Vfx/ParticleController.h"

namespace Vesk {

// Dead Refs are skipped, so after an attached effect is destroyed the next SpawnVfx takes a fresh
// one.
engine::Ref<ParticleController> UnitVfxsContainer::GetVfx(
    const ParticleController& vfxPrefab) const {
    for (const engine::Ref<ParticleController>& vfx : _vfxs) {
        if (vfx && vfx->GetGameObject().Name() == vfxPrefab.GetGameObject().Name()) {
            return vfx;
        }
    }
    return {};
}

void UnitVfxsContainer::SpawnVfx(const ParticleController& particleController,
                                 engine::Vec3 localPosition) {
    if (!GetVfx(particleController)) {
        ParticleController& vfx =
            PoolManager::GetPool(particleController, GetTransform().Position());
        // With a holder set, the effect is switched off when it stops instead of going back to the
        // pool while still listed here.
        vfx.SetHolder(engine::Ref<UnitVfxsContainer>(this));
        vfx.GetGameObject().SetParent(&GetGameObject(), false);
        // Set after parenting, so that the position counts from the unit's object.
        vfx.GetTransform().SetLocalPosition(localPosition);
        _vfxs.emplace_back(&vfx);
        return;
    }
    ForEachNamed(particleController, [localPosition](ParticleController& vfx) {
        vfx.GetGameObject().SetActive(true);
        vfx.GetTransform().SetLocalPosition(localPosition);
    });
}

void UnitVfxsContainer::DeactivateVfx(const ParticleController& particleController) {
    ForEachNamed(particleController, [](ParticleController& vfx) {
        if (vfx.GetGameObject().ActiveSelf()) {
            vfx.GetGameObject().SetActive(false);
        }
    });
}

void UnitVfxsContainer::Deactivate() {
    for (const engine::Ref<ParticleController>& vfx : _vfxs) {
        if (vfx) {
            vfx->GetGameObject().SetActive(false);
        }
    }
}

// Compares whole names, so two templates sharing a name are treated as the same effect.
template <class Action>
void UnitVfxsContainer::ForEachNamed(const ParticleController& templ, Action action) const {
    const std::string& name = templ.GetGameObject().Name();
    for (const engine::Ref<ParticleController>& vfx : _vfxs) {
        if (vfx && vfx->GetGameObject().Name() == name) {
            action(*vfx);
        }
    }
}

}  // namespace Vesk
