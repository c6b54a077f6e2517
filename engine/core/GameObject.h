#pragma once
// A node of a scene: a name, an active flag, a Transform, owned children and owned components.
//
// Lifecycle. An object is live while it belongs to a live scene; templates (detached objects) and
// objects of a scene still being built are dormant and run no hooks. When a component first
// becomes part of a live object that is active in the hierarchy it gets Awake, then OnEnable if it
// is enabled; Start runs once, at the start of the next frame's update phase; Update, LateUpdate
// and FixedUpdate run each frame on active, enabled, started components, in registration order.
// Deactivating an object (or disabling a component) calls OnDisable; reactivating calls OnEnable.
// Activation walks the tree parent first. Destroy only flags: at the end of the frame the object
// and its subtree get OnDisable (if active), their lifetime tokens are cancelled, OnDestroy runs,
// and they are deleted, so Refs to them read null from then on.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class CloneMap;
class Component;
class Runtime;
class Scene;

class GameObject final : public Object {
public:
    GameObject(Runtime& runtime, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    // Queries.
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    [[nodiscard]] bool IsLive() const;
    [[nodiscard]] bool IsDestroyRequested() const { return _destroyRequested; }
    [[nodiscard]] Transform& GetTransform() { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const { return _transform; }
    // A weak handle to the transform: null once this object is deleted.
    [[nodiscard]] Ref<Transform> TransformRef() { return Ref<Transform>(&_transform, Handle()); }
    [[nodiscard]] Runtime& GetRuntime() const { return *_runtime; }
    [[nodiscard]] Scene* GetScene() const { return _scene; }
    [[nodiscard]] GameObject* Parent() const { return _parent; }
    [[nodiscard]] std::size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] GameObject& Child(std::size_t index) const { return *_children.at(index); }
    [[nodiscard]] std::size_t SiblingIndex() const;
    // The first descendant (depth first) with this name, or null.
    [[nodiscard]] GameObject* FindDescendant(std::string_view name) const;
    [[nodiscard]] int Layer() const { return _layer; }
    [[nodiscard]] CancellationToken LifetimeToken() const { return _lifetime.Token(); }

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // Searches this object, then its descendants depth first.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    // Commands.
    void SetName(std::string name) { _name = std::move(name); }
    void SetActive(bool active);
    void SetLayer(int layer) { _layer = layer; }
    // Moves this object under a new parent (null: a root of its scene), keeping its world pose
    // when asked. The new parent must belong to the same scene or be detached with it.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    void SetSiblingIndex(std::size_t index);
    GameObject& CreateChild(std::string name);
    // Adds a child that was built detached (a template clone, for example).
    GameObject& AdoptChild(std::unique_ptr<GameObject> child);

    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T& AddComponent(Args&&... args);

    // Flags for destruction at the end of the frame.
    void Destroy();

    // A detached deep copy of this tree (components cloned, Refs inside the tree remapped).
    [[nodiscard]] std::unique_ptr<GameObject> Clone() const;

private:
    friend class Component;
    friend class Runtime;
    friend class Scene;

    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshActive();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    void CloneInto(GameObject& target, CloneMap& map) const;
    void NotifyCloned(const CloneMap& map);
    // End-of-frame destruction of this subtree: disable, cancel, OnDestroy.
    void TearDown();
    void RemoveComponent(Component& component);
    // Sets the parent, of the object and of its transform.
    void LinkParent(GameObject* parent) {
        _parent = parent;
        _transform._parent = parent != nullptr ? &parent->_transform : nullptr;
    }

    Runtime* _runtime;
    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
    int _layer = 0;
    Transform _transform;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    CancellationTokenSource _lifetime;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

namespace detail {
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(source));
    } else {
        (void)source;
        return nullptr;
    }
}
}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (component->_destroyed) {
            continue;
        }
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->_destroyed) {
            result.push_back(match);
        }
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy && IsLive()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !_activeInHierarchy && IsLive()) {
        return result;
    }
    for (T* own : GetComponents<T>()) {
        result.push_back(own);
    }
    for (const auto& child : _children) {
        for (T* found : child->GetComponentsInChildren<T>(includeInactive)) {
            result.push_back(found);
        }
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* node = this; node != nullptr; node = node->_parent) {
        if (T* found = node->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T, class... Args>
requires std::is_base_of_v<Component, T> T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    component->_cloner = &detail::CloneComponent<T>;
    AttachComponent(std::move(component));
    return added;
}

}  // namespace engine
