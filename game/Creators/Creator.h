#pragma once
// Makes scene objects from templates under a parent. Create<M> is the typed form: it clones the
// template component's object and returns the clone's M.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <stdexcept>

namespace Vesk {

class Creator {
public:
    virtual ~Creator() = default;

    // The new instance of templ, a child of parent.
    virtual engine::GameObject& Create(const engine::GameObject& templ,
                                       engine::Transform& parent) = 0;

    template <std::derived_from<engine::Component> M>
    M& Create(const M& templ, engine::Transform& parent) {
        engine::GameObject& clone = Create(templ.GetGameObject(), parent);
        M* made = clone.GetComponent<M>();
        if (made == nullptr) {
            throw std::logic_error("Creator: the clone lost its template's component");
        }
        return *made;
    }

protected:
    Creator() = default;
    Creator(const Creator&) = default;
    Creator& operator=(const Creator&) = default;
};

}  // namespace Vesk
