/*
 * Owns a scene's root objects and controls when they wake. AddRoot and DetachRoot pass ownership
 * in and out and note the structure change. GoLive refreshes the roots once building is over,
 * while TearDown runs their teardown but leaves them owned until the scene is deleted.
 */
#include "engine/core/Scene.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : _runtime(&runtime), _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() {
    _roots.clear();
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : _roots) {
        if (root->Name() == name) {
            return root.get();
        }
    }
    return nullptr;
}

GameObject& Scene::CreateObject(std::string name) {
    return AddRoot(std::make_unique<GameObject>(*_runtime, std::move(name)));
}

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> root) {
    GameObject& added = *root;
    added._parent = nullptr;
    // Parent and scene are set before RefreshActive, so hooks run by it find the object in place.
    added.SetSceneRecursive(this);
    _roots.push_back(std::move(root));
    _runtime->NoteStructureChange();
    added.RefreshActive();
    return added;
}

void Scene::GoLive() {
    if (_live) {
        return;
    }
    // Set first, so a root added by an Awake below already joins a live scene.
    _live = true;
    std::vector<GameObject*> roots;
    // An Awake may add roots and reallocate _roots, so the refresh walks a copy.
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    for (GameObject* root : roots) {
        root->RefreshActive();
    }
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& root) {
    const auto found = std::ranges::find_if(
        _roots, [&](const std::unique_ptr<GameObject>& r) { return r.get() == &root; });
    if (found == _roots.end()) {
        throw std::logic_error("'" + root.Name() + "' is not a root of scene '" + _name + "'");
    }
    std::unique_ptr<GameObject> owned = std::move(*found);
    _roots.erase(found);
    _runtime->NoteStructureChange();
    return owned;
}

void Scene::TearDown() {
    for (const auto& root : _roots) {
        root->TearDown();
    }
    _live = false;
}

}  // namespace engine
