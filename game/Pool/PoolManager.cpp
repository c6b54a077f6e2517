/*
 * Recycles scene objects through pools keyed by name. A request drops dead entries from the front
 * of the pool, then hands out the front object or instantiates a new one; a returned object goes
 * back to the front and is switched off. Requesting or pre-launching a template is what creates
 * its pool, so that has to happen before objects given back under its name are kept. The pools sit
 * in one static map shared by all callers until ClearPool empties it.
 */
#include "game/Pool/PoolManager.h"

#include <deque>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Runtime.h"

namespace Vesk {

struct PoolManager::Pool {
    // Front: the most recently given back or pre-made entry.
    std::deque<Entry> entries;
    // Instance ids of the objects in entries, so an object is never pooled twice.
    std::unordered_set<std::uint64_t> members;

    // False when the object was already pooled.
    bool PushFront(engine::GameObject& object, engine::Ref<engine::Component> component) {
        // The result of the insert decides: giving the same object back twice changes neither
        // container, so one object can't end up with two users.
        if (!members.insert(object.InstanceId()).second) {
            return false;
        }
        entries.push_front(
            {engine::Ref<engine::GameObject>(object), std::move(component), object.InstanceId()});
        return true;
    }

    // Needs a non-empty deque, which callers ensure through OpenPool or FrontEntry. The id leaves
    // the set together with the entry; if it stayed, the object could not be pooled again.
    engine::GameObject& PopFront() {
        engine::GameObject& object = *entries.front().object;
        members.erase(entries.front().objectId);
        entries.pop_front();
        return object;
    }

    // Cleans only the front. With dead, dead, live, dead from front to back, two entries go and
    // the last one stays until it reaches the front itself.
    void DropDeadFront() {
        while (!entries.empty() && !entries.front().IsLive()) {
            members.erase(entries.front().objectId);
            entries.pop_front();
        }
    }
};

std::unordered_map<std::string, PoolManager::Pool> PoolManager::_pools;

bool PoolManager::Entry::IsLive() const {
    const engine::GameObject* live = object.Get();
    if (live == nullptr || live->IsDestroyRequested()) {
        return false;
    }
    // A null handle means the entry was pooled without a component, so the object alone decides. A
    // component that was recorded and has since gone makes the entry dead even if its object still
    // exists.
    return component.RawHandle() == nullptr || component.IsAlive();
}

engine::GameObject& PoolManager::GetPool(const engine::GameObject& templ, engine::Vec3 position) {
    return GetPool(templ, position, templ.GetTransform().Rotation());
}

engine::GameObject& PoolManager::GetPool(const engine::GameObject& templ, engine::Vec3 position,
                                         engine::Quat rotation) {
    // Opens the pool even when it returns false, so the instance made below finds a pool when it
    // is given back.
    if (OpenPool(templ.Name())) {
        return GetPoolFirst(templ.Name(), position, rotation);
    }
    return MakeInstance(templ, position, rotation);
}

engine::GameObject& PoolManager::GetPoolFirst(const std::string& name, engine::Vec3 position,
                                              engine::Quat rotation) {
    (void)FrontEntry(name);  // fails clearly before anything changes
    return HandOutFront(name, position, rotation);
}

void PoolManager::PoolPreLaunch(const engine::GameObject& templ, int count,
                                engine::Transform& container) {
    OpenPool(templ.Name());
    for (int i = 0; i < count; ++i) {
        engine::GameObject& instance = MakeInstance(
            templ, engine::Vec3::Zero(), engine::Quat::Identity(), &container.GetGameObject());
        PreLaunchEntry(templ.Name(), instance, nullptr);
    }
}

void PoolManager::SetPool(engine::GameObject& object) {
    Give(object, nullptr);
}

void PoolManager::SetPool(engine::Transform& transform) {
    Give(transform.GetGameObject(), nullptr);
}

void PoolManager::ClearPool() {
    // Objects still in use lose their pool too: giving one back destroys it unless its name has
    // been requested or pre-launched again.
    _pools.clear();
}

PoolManager::Pool& PoolManager::ExistingPool(const std::string& name) {
    const auto found = _pools.find(name);
    if (found == _pools.end()) {
        throw std::out_of_range(fmt::format("PoolManager: no pool for '{}'", name));
    }
    return found->second;
}

bool PoolManager::OpenPool(const std::string& key) {
    Pool& pool = _pools[key];
    pool.DropDeadFront();
    return !pool.entries.empty();
}

const PoolManager::Entry& PoolManager::FrontEntry(const std::string& name) {
    Pool& pool = ExistingPool(name);
    pool.DropDeadFront();
    if (pool.entries.empty()) {
        throw std::out_of_range(fmt::format("PoolManager: the pool for '{}' is empty", name));
    }
    return pool.entries.front();
}

engine::GameObject& PoolManager::HandOutFront(const std::string& name, engine::Vec3 position,
                                              engine::Quat rotation) {
    // Leave the pool before activating, so OnEnable may give objects back safely.
    engine::GameObject& object = ExistingPool(name).PopFront();
    engine::Transform& transform = object.GetTransform();
    // The pose is set while the object is still inactive, so code run on activation sees the new
    // place. The parent is left alone, so a pre-launched object stays under its container.
    transform.SetRotation(rotation);
    transform.SetPosition(position);
    object.SetActive(true);
    return object;
}

engine::GameObject& PoolManager::MakeInstance(const engine::GameObject& templ,
                                              engine::Vec3 position, engine::Quat rotation,
                                              engine::GameObject* parent) {
    engine::GameObject& instance =
        templ.GetRuntime().Instantiate(templ, position, rotation, parent);
    // Give looks the pool up by this name; an instance named differently would miss its template's
    // pool and be destroyed on return.
    instance.SetName(templ.Name());
    return instance;
}

void PoolManager::Give(engine::GameObject& object, engine::Ref<engine::Component> component) {
    const auto found = _pools.find(object.Name());
    if (found == _pools.end()) {
        object.Destroy();
        return;
    }
    found->second.PushFront(object, std::move(component));
    object.SetActive(false);
}

void PoolManager::PreLaunchEntry(const std::string& key, engine::GameObject& instance,
                                 engine::Ref<engine::Component> component) {
    _pools[key].PushFront(instance, std::move(component));
    instance.SetActive(false);
}

void PoolManager::ThrowMissingComponent(const std::string& name) {
    throw std::logic_error(
        fmt::format("PoolManager: the pooled '{}' has no component of the requested type", name));
}

}  // namespace Vesk
