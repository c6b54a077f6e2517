#pragma once
// A loaded scene: a name, a build index and the root objects it owns. A scene is dormant while its
// builder runs and becomes live afterwards, when its objects get their Awake and OnEnable.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Runtime;

class Scene {
public:
    Scene(Runtime& runtime, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    [[nodiscard]] bool IsLive() const { return _live; }
    [[nodiscard]] std::size_t RootCount() const { return _roots.size(); }
    [[nodiscard]] GameObject& Root(std::size_t index) const { return *_roots.at(index); }
    [[nodiscard]] GameObject* FindRoot(std::string_view name) const;
    // The first active component of type T in this scene, depth first.
    template <class T>
    [[nodiscard]] T* FindObjectOfType() const;

    GameObject& CreateObject(std::string name);
    GameObject& AddRoot(std::unique_ptr<GameObject> root);
    // Awakens the objects built so far; later additions awaken as they come.
    void GoLive();

private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneManager;

    std::unique_ptr<GameObject> DetachRoot(GameObject& root);
    void TearDown();

    Runtime* _runtime;
    std::string _name;
    int _buildIndex;
    bool _live = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

template <class T>
T* Scene::FindObjectOfType() const {
    for (const auto& root : _roots) {
        for (T* candidate : root->GetComponentsInChildren<T>()) {
            if (candidate->IsActiveAndEnabled()) {
                return candidate;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
