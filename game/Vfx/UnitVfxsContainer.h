#pragma once
// The effects attached to one unit (stun stars, poison cloud, shield), kept as children of its
// object for the object's whole existence and switched on and off by template. Effects are
// matched by object name: the pool names every instance after its template.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Vesk {

class ParticleController;

class UnitVfxsContainer : public engine::Component {
public:
    UnitVfxsContainer() = default;
    // Attached effects belong to one object; a clone starts with none.
    UnitVfxsContainer(const UnitVfxsContainer& other) : Component(other) {}

    // The first attached effect made from the template, or an empty Ref.
    [[nodiscard]] engine::Ref<ParticleController> GetVfx(const ParticleController& vfxPrefab) const;
    [[nodiscard]] const std::vector<engine::Ref<ParticleController>>& Vfxs() const { return _vfxs; }

    // Takes an instance of the template from the pool and attaches it at the local position;
    // when one is attached already, every attached effect of that name is switched on and moved
    // there instead.
    void SpawnVfx(const ParticleController& particleController, engine::Vec3 localPosition);
    // Switches off every attached effect of the template's name; they stay attached for reuse.
    void DeactivateVfx(const ParticleController& particleController);
    // Switches off every attached effect.
    void Deactivate();

private:
    template <class Action>
    void ForEachNamed(const ParticleController& templ, Action action) const;

    std::vector<engine::Ref<ParticleController>> _vfxs;
};

}  // namespace Vesk
