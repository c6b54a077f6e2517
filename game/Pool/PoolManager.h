#pragma once
// Process-wide pools of inactive scene objects kept for reuse, keyed by their template's name and
// handed out last in first out. Every instance is named exactly like its template; an object given
// back under a name that has no pool is destroyed. Main thread only.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Vesk {

template <class M>
concept PooledComponent = std::derived_from<M, engine::Component>;

class PoolManager {
public:
    // Takes the most recently pooled instance of the template, or makes a new one at the scene
    // root. Without a rotation, the template's current world rotation is used.
    template <PooledComponent M>
    static M& GetPool(const M& templ, engine::Vec3 position);
    template <PooledComponent M>
    static M& GetPool(const M& templ, engine::Vec3 position, engine::Quat rotation);
    static engine::GameObject& GetPool(const engine::GameObject& templ, engine::Vec3 position);
    static engine::GameObject& GetPool(const engine::GameObject& templ, engine::Vec3 position,
                                       engine::Quat rotation);

    // Hands out the front entry of the named pool, placed and activated. Throws
    // std::out_of_range when the pool is missing or holds no live entry, and std::logic_error
    // (leaving the entry pooled) when the entry's object has no M.
    template <PooledComponent M>
    static M& GetPoolFirst(const std::string& name, engine::Vec3 position, engine::Quat rotation);
    static engine::GameObject& GetPoolFirst(const std::string& name, engine::Vec3 position,
                                            engine::Quat rotation);

    // Makes count inactive instances at the world origin under the container.
    template <PooledComponent M>
    static void PoolPreLaunch(const M& templ, int count, engine::Transform& container);
    static void PoolPreLaunch(const engine::GameObject& templ, int count,
                              engine::Transform& container);

    // Gives an instance back: it is deactivated where it stands and pooled under its object's
    // name, or destroyed when that name has no pool. An object already pooled stays pooled once.
    template <PooledComponent M>
    static void SetPool(M& instance);
    static void SetPool(engine::GameObject& object);
    static void SetPool(engine::Transform& transform);

    // Forgets every pool; the pooled objects themselves are left where they are.
    static void ClearPool();

private:
    struct Entry {
        engine::Ref<engine::GameObject> object;
        // Set for entries given through the component forms.
        engine::Ref<engine::Component> component;
        std::uint64_t objectId;

        // False once the object (or the component) is gone or about to be.
        [[nodiscard]] bool IsLive() const;
    };
    struct Pool;

    // One pool per template name.
    static std::unordered_map<std::string, Pool> _pools;

    static Pool& ExistingPool(const std::string& name);
    // Makes sure the key has a pool and drops dead entries from its front; true when a live entry
    // is waiting.
    static bool OpenPool(const std::string& key);
    // The first live entry of the named pool; throws when there is none.
    static const Entry& FrontEntry(const std::string& name);
    static engine::GameObject& HandOutFront(const std::string& name, engine::Vec3 position,
                                            engine::Quat rotation);
    static engine::GameObject& MakeInstance(const engine::GameObject& templ, engine::Vec3 position,
                                            engine::Quat rotation,
                                            engine::GameObject* parent = nullptr);
    static void Give(engine::GameObject& object, engine::Ref<engine::Component> component);
    static void PreLaunchEntry(const std::string& key, engine::GameObject& instance,
                               engine::Ref<engine::Component> component);
    [[noreturn]] static void ThrowMissingComponent(const std::string& name);

    // The clone's counterpart of a template's component (same position among its M components).
    template <PooledComponent M>
    static M& Counterpart(const M& templ, const engine::GameObject& instance);
};

template <PooledComponent M>
M& PoolManager::GetPool(const M& templ, engine::Vec3 position) {
    return GetPool(templ, position, templ.GetTransform().Rotation());
}

template <PooledComponent M>
M& PoolManager::GetPool(const M& templ, engine::Vec3 position, engine::Quat rotation) {
    const engine::GameObject& source = templ.GetGameObject();
    if (OpenPool(source.Name())) {
        return GetPoolFirst<M>(source.Name(), position, rotation);
    }
    return Counterpart(templ, MakeInstance(source, position, rotation));
}

template <PooledComponent M>
M& PoolManager::GetPoolFirst(const std::string& name, engine::Vec3 position,
                             engine::Quat rotation) {
    const Entry& front = FrontEntry(name);
    M* component = engine::DynamicRefCast<M>(front.component).Get();
    if (component == nullptr) {
        component = front.object->GetComponent<M>();
    }
    if (component == nullptr) {
        ThrowMissingComponent(name);
    }
    HandOutFront(name, position, rotation);
    return *component;
}

template <PooledComponent M>
void PoolManager::PoolPreLaunch(const M& templ, int count, engine::Transform& container) {
    const engine::GameObject& source = templ.GetGameObject();
    OpenPool(source.Name());
    for (int i = 0; i < count; ++i) {
        engine::GameObject& instance = MakeInstance(
            source, engine::Vec3::Zero(), engine::Quat::Identity(), &container.GetGameObject());
        PreLaunchEntry(source.Name(), instance,
                       engine::Ref<engine::Component>(&Counterpart(templ, instance)));
    }
}

template <PooledComponent M>
void PoolManager::SetPool(M& instance) {
    Give(instance.GetGameObject(), engine::Ref<engine::Component>(&instance));
}

template <PooledComponent M>
M& PoolManager::Counterpart(const M& templ, const engine::GameObject& instance) {
    std::size_t index = 0;
    for (const M* candidate : templ.GetGameObject().template GetComponents<M>()) {
        if (candidate == &templ) {
            break;
        }
        ++index;
    }
    return *instance.GetComponents<M>().at(index);
}

}  // namespace Vesk
