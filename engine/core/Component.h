#pragma once
// Base of behaviour attached to a GameObject. The engine calls the lifecycle hooks (see
// GameObject.h for when); a component owns its state and reaches its object, transform and the
// runtime through the accessors. Components are cloned with their copy constructor when a
// template is instantiated; OnCloned lets a clone re-point Refs into its own new tree.

#include <array>
#include <memory>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/core/Object.h"

namespace engine {

class CloneMap;
class GameObject;
class Runtime;
class Transform;

class Component : public Object {
public:
    ~Component() override;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] GameObject& GetGameObject() const { return *_gameObject; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] Runtime& GetRuntime() const { return *_runtime; }
    [[nodiscard]] const std::string& Name() const;
    // Cancelled when the object is destroyed; link routines and tweens to it.
    [[nodiscard]] CancellationToken LifetimeToken() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const {
        return _enabled && !_destroyed && _objectActive;
    }

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default hooks mark themselves unused so the frame loop stops calling them.
    virtual void Update() { _skipUpdate = true; }
    virtual void LateUpdate() { _skipLateUpdate = true; }
    virtual void FixedUpdate() { _skipFixedUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCloned(const CloneMap& map) { (void)map; }

private:
    friend class GameObject;
    friend class Runtime;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    // Lifecycle transitions, driven by GameObject and Runtime.
    void Activate();
    void Deactivate();
    void RunStart();
    void RunDestroy();

    GameObject* _gameObject = nullptr;
    // The object's, kept here so the frame loop need not read the object for it.
    Runtime* _runtime = nullptr;
    // What the frame loop reads of each component, side by side.
    bool _enabled = true;
    // The object's ActiveInHierarchy, which the object keeps current here.
    bool _objectActive = false;
    bool _started = false;
    bool _destroyed = false;
    bool _skipUpdate = false;
    bool _skipLateUpdate = false;
    bool _skipFixedUpdate = false;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _startQueued = false;
    bool _registered = false;
    Cloner _cloner = nullptr;
    // Where the component stands in the runtime's list of each hook kind (FixedUpdate, Update,
    // LateUpdate); kNotListed once it has left it.
    static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
    std::array<std::size_t, 3> _hookSlots{kNotListed, kNotListed, kNotListed};
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
}  // namespace engine
