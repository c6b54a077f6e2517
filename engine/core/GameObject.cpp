/*
 * Keeps the tree of game objects: parents own their children and components, and a scene owns the
 * roots. Structural changes first update ownership and the parent and scene links, then call
 * RefreshActive, which works out the effective active state and runs component hooks down the
 * tree. Hooks can therefore run inside calls such as SetParent, AdoptChild or SetActive. Cloning
 * builds a separate, inactive tree that wakes once it is adopted into an active place.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/CloneMap.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string name)
    : _runtime(&runtime), _name(std::move(name)), _transform(*this) {}

// Children go before components, so a component's destructor still sees its own object whole.
GameObject::~GameObject() {
    _children.clear();
    _components.clear();
}

bool GameObject::IsLive() const {
    return _scene != nullptr && _scene->IsLive();
}

std::size_t GameObject::SiblingIndex() const {
    // A root without a scene is in no list; searching its own children finds no match, so the
    // result is 0.
    const auto& siblings = _parent != nullptr  ? _parent->_children
                           : _scene != nullptr ? _scene->_roots
                                               : _children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match under
// the first child wins over the second child itself. This object is not tested.
GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
        if (GameObject* found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    _runtime->NoteStructureChange();
    RefreshActive();
}

void GameObject::RefreshActive() {
    // A root counts as having an active parent while its scene is live.
    const bool parentActive = _parent != nullptr ? _parent->_activeInHierarchy : IsLive();
    const bool active = parentActive && _activeSelf && !_destroyRequested;
    // Descendants depend on this object only through this flag, so an unchanged value ends the
    // walk here.
    if (active == _activeInHierarchy) {
        return;
    }
    // Set before the hooks run, because Activate reads it to decide on OnEnable.
    _activeInHierarchy = active;
    // Hooks may add components or children: walk a snapshot of what is here now.
    std::vector<Component*> components;
    components.reserve(_components.size());
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        if (active) {
            component->Activate();
        } else {
            component->Deactivate();
        }
    }
    std::vector<GameObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    // Children follow the object's own components, so a parent's hooks run before those of its
    // children.
    for (GameObject* child : children) {
        child->RefreshActive();
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (const auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    const auto found = std::ranges::find_if(
        _children, [&](const std::unique_ptr<GameObject>& c) { return c.get() == &child; });
    if (found == _children.end()) {
        throw std::logic_error("DetachChild: '" + child._name + "' is not a child of '" + _name +
                               "'");
    }
    // Ownership passes to the caller. The scene link and active state keep their old values, so
    // the caller must place the object and refresh it.
    std::unique_ptr<GameObject> owned = std::move(*found);
    _children.erase(found);
    owned->_parent = nullptr;
    _runtime->NoteStructureChange();
    return owned;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // Walks from the new parent to its root. With A over B over C, moving A under C meets A again
    // and throws before anything has changed; passing the object itself is caught too.
    for (const GameObject* node = parent; node != nullptr; node = node->_parent) {
        if (node == this) {
            throw std::logic_error("SetParent: '" + _name + "' cannot become its own descendant");
        }
    }
    // Read before detaching, while the old parent still determines the world pose.
    const Vec3 position = _transform.Position();
    const Quat rotation = _transform.Rotation();

    // Holds the only ownership while the object is in neither list; dropping it would destroy the
    // object in the middle of its own method.
    std::unique_ptr<GameObject> self;
    if (_parent != nullptr) {
        self = _parent->DetachChild(*this);
    } else if (_scene != nullptr) {
        self = _scene->DetachRoot(*this);
    } else {
        throw std::logic_error("SetParent: '" + _name + "' is a detached root; adopt it instead");
    }

    if (parent != nullptr) {
        self->_parent = parent;
        self->SetSceneRecursive(parent->_scene);
        parent->_children.push_back(std::move(self));
    } else {
        _scene->_roots.push_back(std::move(self));
    }
    _runtime->NoteStructureChange();
    if (worldPositionStays) {
        _transform.SetPositionAndRotation(position, rotation);
    } else {
        _transform.NotifyWatcher();
    }
    // Runs last, so hooks triggered by a difference in the new parent's active state see the final
    // parent, scene and pose.
    RefreshActive();
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    const auto found = std::ranges::find_if(
        siblings, [&](const std::unique_ptr<GameObject>& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*found);
    siblings.erase(found);
    // The index counts positions after removal: in A, B, C, D, moving B to 2 leaves A, C, D and
    // gives A, C, B, D. Larger values put it last.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    _runtime->NoteStructureChange();
}

GameObject& GameObject::CreateChild(std::string name) {
    return AdoptChild(std::make_unique<GameObject>(*_runtime, std::move(name)));
}

GameObject& GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    GameObject& adopted = *child;
    // Parent and scene are linked before the refresh, which reads the parent's state and may run
    // hooks that look up the tree.
    adopted._parent = this;
    adopted.SetSceneRecursive(_scene);
    _children.push_back(std::move(child));
    _runtime->NoteStructureChange();
    adopted.RefreshActive();
    return adopted;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached._gameObject = this;
    _components.push_back(std::move(component));
    _runtime->NoteStructureChange();
    // On an active object Awake, and OnEnable if enabled, run before this returns; otherwise they
    // wait until RefreshActive turns the object active.
    if (_activeInHierarchy) {
        attached.Activate();
    }
}

void GameObject::Destroy() {
    _runtime->Destroy(*this);
}

void GameObject::TearDown() {
    // From here on RefreshActive computes inactive, so a hook cannot bring the object back.
    _destroyRequested = true;
    if (_activeInHierarchy) {
        _activeInHierarchy = false;
        // The whole object is disabled first, then its lifetime token is cancelled, and only then
        // does OnDestroy run, so work linked to the token has been told to stop by that point.
        for (const auto& component : _components) {
            component->Deactivate();
        }
    }
    _lifetime.Cancel();
    for (const auto& component : _components) {
        // Skips components already marked destroyed, so their OnDestroy does not run twice.
        if (!component->_destroyed) {
            component->_destroyed = true;
            component->RunDestroy();
        }
    }
    // Each child still holds its own active flag, so its components get their OnDisable too.
    // Nothing is freed here; the tree stays intact while the hooks run.
    for (const auto& child : _children) {
        child->TearDown();
    }
}

void GameObject::RemoveComponent(Component& component) {
    // Erasing destroys the component, whose destructor unregisters it from the runtime. No
    // OnDisable or OnDestroy is called from here.
    std::erase_if(_components,
                  [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    _runtime->NoteStructureChange();
}

std::unique_ptr<GameObject> GameObject::Clone() const {
    auto clone = std::make_unique<GameObject>(*_runtime, _name);
    CloneMap map;
    // Copying finishes for the whole tree before any OnCloned runs, so a component can remap a Ref
    // to a part that comes later in the tree.
    CloneInto(*clone, map);
    clone->NotifyCloned(map);
    return clone;
}

void GameObject::CloneInto(GameObject& target, CloneMap& map) const {
    map.Add(*this, target);
    target._activeSelf = _activeSelf;
    target._layer = _layer;
    target._transform.CopyLocalFrom(_transform);
    for (const auto& component : _components) {
        if (component->_destroyed) {
            continue;
        }
        std::unique_ptr<Component> copy = component->_cloner(*component);
        // An empty result means the component's type cannot be copied; the throw abandons the
        // clone, and its owner in Clone frees what was built.
        if (!copy) {
            throw std::logic_error("Instantiate: a component of '" + _name + "' cannot be copied");
        }
        copy->_cloner = component->_cloner;
        copy->_gameObject = &target;
        map.Add(*component, *copy);
        // Added directly rather than through AttachComponent, so no activation is attempted on a
        // half-built tree.
        target._components.push_back(std::move(copy));
    }
    for (const auto& child : _children) {
        auto childClone = std::make_unique<GameObject>(*_runtime, child->_name);
        childClone->_parent = &target;
        child->CloneInto(*childClone, map);
        target._children.push_back(std::move(childClone));
    }
}

void GameObject::NotifyCloned(const CloneMap& map) {
    for (const auto& component : _components) {
        component->OnCloned(map);
    }
    for (const auto& child : _children) {
        child->NotifyCloned(map);
    }
}

}  // namespace engine
