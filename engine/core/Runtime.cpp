/*
 * Runs the frame and does the bookkeeping that lets hooks add and remove components while a list
 * is being walked. A component sits in one list per hook kind and stores its index in each, so
 * leaving a list only nulls an entry, and new components go on the end. Destroy only queues
 * references; SweepDestroyed works them off after LateUpdate and then packs the lists. Hook lists
 * are not shortened anywhere else, so an index stays good from one sweep to the next.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// _scenes is declared last, so the manager receives a Runtime whose other members are already
// built.
Runtime::Runtime(std::uint64_t seed)
    : _seed(seed), _random(seed), _scenes(std::make_unique<SceneManager>(*this)) {}

// Routines unwind first, while the objects they may touch still exist; then the scenes go.
Runtime::~Runtime() {
    _scheduler.Shutdown();
    _scenes.reset();
}

std::unique_ptr<GameObject> Runtime::CreateTemplate(std::string name) {
    return std::make_unique<GameObject>(*this, std::move(name));
}

GameObject& Runtime::Instantiate(const GameObject& original, GameObject* parent) {
    std::unique_ptr<GameObject> clone = original.Clone();
    if (parent != nullptr) {
        return parent->AdoptChild(std::move(clone));
    }
    // The clone is still held by its unique_ptr here, so the throw below also frees it.
    Scene* scene = _scenes->GetActiveScene();
    if (scene == nullptr) {
        throw std::logic_error("Instantiate '" + original.Name() + "': no active scene");
    }
    return scene->AddRoot(std::move(clone));
}

GameObject& Runtime::Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                 GameObject* parent) {
    std::unique_ptr<GameObject> clone = original.Clone();
    clone->GetTransform().SetLocalPosition(position);
    clone->GetTransform().SetLocalRotation(rotation);
    GameObject* raw = clone.get();
    // Place in world space before the clone awakens, so Awake sees its final pose.
    if (parent != nullptr) {
        // This link is temporary: it lets the world pose be turned into a local one, which
        // replaces the local values set above. Under an unrotated, unscaled parent at (10, 0, 0),
        // position (12, 0, 0) becomes local (2, 0, 0). It is undone because AdoptChild makes the
        // real link.
        raw->LinkParent(parent);
        raw->GetTransform().SetPositionAndRotation(position, rotation);
        raw->LinkParent(nullptr);
        return parent->AdoptChild(std::move(clone));
    }
    Scene* scene = _scenes->GetActiveScene();
    if (scene == nullptr) {
        throw std::logic_error("Instantiate '" + original.Name() + "': no active scene");
    }
    // Without a parent, the local pose set above is already the world pose.
    return scene->AddRoot(std::move(clone));
}

void Runtime::Destroy(GameObject& object) {
    if (!object._destroyRequested) {
        object._destroyRequested = true;
        _destroyObjects.emplace_back(object);
    }
}

void Runtime::Destroy(Component& component) {
    // The sweep sets _destroyed, not this call, so two requests in one frame queue two entries and
    // the sweep skips the second.
    if (!component._destroyed) {
        _destroyComponents.emplace_back(component);
    }
}

void Runtime::Register(Component& component) {
    component._registered = true;
    for (std::size_t kind = 0; kind < kHookKinds; ++kind) {
        // Read before the push, when the size equals the index the component is about to take.
        component._hookSlots[kind] = _hooks[kind].components.size();
        _hooks[kind].components.push_back(&component);
    }
}

void Runtime::Unregister(Component& component) {
    component._registered = false;
    for (std::size_t kind = 0; kind < kHookKinds; ++kind) {
        Unlist(static_cast<HookKind>(kind), component);
    }
    // A component deleted before its Start would leave a dangling pointer in the queue; RunFrame
    // skips the null.
    std::ranges::replace(_pendingStart, &component, static_cast<Component*>(nullptr));
}

void Runtime::Unlist(HookKind kind, Component& component) {
    std::size_t& slot = component._hookSlots[kind];
    if (slot != Component::kNotListed) {
        // Erasing would shift the later entries, breaking their stored slots and any walk in
        // progress.
        _hooks[kind].components[slot] = nullptr;
        ++_hooks[kind].removed;
        slot = Component::kNotListed;
    }
}

void Runtime::QueueStart(Component& component) {
    _pendingStart.push_back(&component);
}

template <class Hook>
void Runtime::ForEachRunning(HookKind kind, bool Component::*skip, Hook hook) {
    // Components registered during the walk wait for the next frame; the list may grow under
    // the walk, so it is read by index.
    const std::size_t count = _hooks[kind].components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _hooks[kind].components[i];
        if (component == nullptr || !component->_started || !component->IsActiveAndEnabled()) {
            continue;
        }
        hook(*component);
        if (component->*skip) {
            Unlist(kind, *component);
        }
    }
}

void Runtime::RunFrame(double unscaledDelta, double realDelta) {
    _inputInjection.Invoke();
    _frameStarted.Invoke();
    // With the default 0.02 s step and a time scale of 1, a 0.05 s frame gives 2 steps and carries
    // 0.01 s over.
    const int fixedSteps = _time.BeginFrame(unscaledDelta, realDelta);
    _time.SetInFixedStep(true);
    for (int step = 0; step < fixedSteps; ++step) {
        ForEachRunning(kFixedUpdate, &Component::_skipFixedUpdate,
                       [](Component& c) { c.FixedUpdate(); });
    }
    _time.SetInFixedStep(false);

    // The queue is taken over whole, so a component queued by another's Start waits for the next
    // frame.
    auto starting = std::move(_pendingStart);
    _pendingStart.clear();
    for (Component* component : starting) {
        if (component != nullptr) {
            component->RunStart();
        }
    }

    ForEachRunning(kUpdate, &Component::_skipUpdate, [](Component& c) { c.Update(); });

    // The Start queue has already been emptied, so components queued by a scene built here start
    // next frame.
    _scenes->Tick();
    _scheduler.Tick();
    _dispatcher.Drain();
    _tweens.Tick();

    ForEachRunning(kLateUpdate, &Component::_skipLateUpdate, [](Component& c) { c.LateUpdate(); });

    SweepDestroyed();
    _input.EndFrame();
}

void Runtime::SweepDestroyed() {
    // Destruction may request more destruction; sweep until nothing is pending.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Working on a moved-out batch lets RunDestroy queue more requests without disturbing this
        // loop; the outer loop picks them up.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (const Ref<Component>& ref : components) {
            if (Component* component = ref.Get(); component != nullptr && !component->_destroyed) {
                // Set before RunDestroy, so a component that destroys itself from that callback is
                // not queued again.
                component->_destroyed = true;
                component->RunDestroy();
                component->GetGameObject().RemoveComponent(*component);
            }
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (const Ref<GameObject>& ref : objects) {
            GameObject* object = ref.Get();
            if (object == nullptr) {
                continue;
            }
            object->TearDown();
            // Deleting a parent already deleted this one's Ref target; re-check after teardown.
            if (!ref.IsAlive()) {
                continue;
            }
            if (GameObject* parent = object->Parent()) {
                parent->DetachChild(*object);
            } else if (Scene* scene = object->GetScene()) {
                // The returned owner is dropped at once, which deletes the object.
                scene->DetachRoot(*object);
            }
        }
    }
    // Deleted before the lists are packed, so entries nulled by components of these scenes are
    // packed away too.
    _scenes->DeleteUnloaded();
    for (std::size_t kind = 0; kind < kHookKinds; ++kind) {
        HookList& list = _hooks[kind];
        if (list.removed == 0) {
            continue;
        }
        // Packing keeps the order but moves entries, so the slots are rewritten: in [A, null, C],
        // C goes from slot 2 to slot 1.
        std::erase(list.components, nullptr);
        for (std::size_t i = 0; i < list.components.size(); ++i) {
            list.components[i]->_hookSlots[kind] = i;
        }
        list.removed = 0;
    }
}

}  // namespace engine
