/*
 * Takes scenes from request to deletion. An asynchronous load waits in _loads until Tick has
 * counted its frames and its activation is allowed; LoadScene skips that wait, and both end in
 * Activate. Unloads wait in _unloads for Tick. TearDownScene moves a scene from _scenes to
 * _unloaded, where lookups no longer find it but pointers to it stay valid until DeleteUnloaded.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

SceneManager::SceneManager(Runtime& runtime) : _runtime(&runtime) {}

SceneManager::~SceneManager() {
    // All scenes still exist during this loop, so teardown code in one can reach objects in
    // another; the members are deleted afterwards.
    for (const auto& scene : _scenes) {
        scene->TearDown();
    }
}

int SceneManager::AddToBuild(std::string name, SceneBuilder builder) {
    _build.push_back({std::move(name), std::move(builder)});
    // The index is the entry's position, so the first scene gets 0. Duplicate names are accepted,
    // and a load by name takes the earliest.
    return static_cast<int>(_build.size()) - 1;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& scene : _scenes) {
        // The persistent scene has index -1, so without this test a search for -1 would return it.
        if (scene.get() != _persistent && scene->BuildIndex() == buildIndex) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene& SceneManager::PersistentScene() {
    if (_persistent == nullptr) {
        _scenes.push_back(std::make_unique<Scene>(*_runtime, kPersistentSceneName, -1));
        _persistent = _scenes.back().get();
        _persistent->GoLive();
    }
    return *_persistent;
}

void SceneManager::DontDestroyOnLoad(GameObject& root) {
    Scene* from = root.GetScene();
    if (from == nullptr || root.Parent() != nullptr) {
        throw std::logic_error("DontDestroyOnLoad: '" + root.Name() + "' is not a scene root");
    }
    Scene& persistent = PersistentScene();
    if (from != &persistent) {
        // Ownership passes straight from one scene to the other, so the object moves with its
        // children and is not rebuilt.
        persistent.AddRoot(from->DetachRoot(root));
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuild()) {
        throw std::out_of_range("LoadSceneAsync: no scene at build index " +
                                std::to_string(buildIndex));
    }
    auto operation = std::make_shared<AsyncOperation>();
    _loads.push_back({buildIndex, mode, 0, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    const auto found =
        std::ranges::find_if(_build, [&](const BuildEntry& entry) { return entry.name == name; });
    if (found == _build.end()) {
        throw std::out_of_range("LoadSceneAsync: no scene named '" + std::string(name) +
                                "' in the build list");
    }
    return LoadSceneAsync(static_cast<int>(found - _build.begin()), mode);
}

Scene& SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuild()) {
        throw std::out_of_range("LoadScene: no scene at build index " + std::to_string(buildIndex));
    }
    return Activate(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto operation = std::make_shared<AsyncOperation>();
    // Only a pointer is queued; the scene stays loaded until Tick handles the request.
    _unloads.push_back({&scene, operation});
    return operation;
}

void SceneManager::Tick() {
    // Loads finish in request order; an activation held earlier blocks the ones behind it.
    while (!_loads.empty()) {
        PendingLoad& load = _loads.front();
        // The cap keeps a held load at 0.9 however long it waits. With 3 load frames, progress
        // goes 0.3, 0.6, 0.9, and the third Tick also activates the scene if allowed.
        load.frames = std::min(load.frames + 1, _loadFrames);
        load.operation->_progress =
            kHeldProgress * static_cast<float>(load.frames) / static_cast<float>(_loadFrames);
        if (load.frames < _loadFrames || !load.operation->_allowActivation) {
            break;
        }
        // Taken off the queue before Activate, because a builder or Awake may request another load
        // and reallocate _loads. The loop then counts a frame for the next request: of two 3-frame
        // loads requested together, the first activates on the third Tick and the second on the
        // fifth.
        PendingLoad done = std::move(load);
        _loads.erase(_loads.begin());
        Activate(done.buildIndex, done.mode);
        done.operation->_progress = 1.0f;
        done.operation->_done = true;
        done.operation->completed.Invoke();
    }
    // An unload requested by a completed handler below goes into the emptied queue and waits for
    // the next Tick.
    auto unloads = std::move(_unloads);
    _unloads.clear();
    for (PendingUnload& unload : unloads) {
        TearDownScene(*unload.scene);
        unload.operation->_progress = 1.0f;
        unload.operation->_done = true;
        unload.operation->completed.Invoke();
    }
}

Scene& SceneManager::Activate(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // TearDownScene erases from _scenes, so the scenes to remove are collected first.
        std::vector<Scene*> others;
        for (const auto& scene : _scenes) {
            if (scene.get() != _persistent) {
                others.push_back(scene.get());
            }
        }
        for (Scene* scene : others) {
            TearDownScene(*scene);
        }
    }
    const BuildEntry& entry = _build.at(static_cast<std::size_t>(buildIndex));
    // Listed before its builder runs, so lookups made there find it. The reference below survives
    // growth of _scenes, which moves the pointers and not the scenes.
    _scenes.push_back(std::make_unique<Scene>(*_runtime, entry.name, buildIndex));
    Scene& scene = *_scenes.back();
    entry.builder(scene);
    scene.GoLive();
    if (_active == nullptr) {
        _active = &scene;
    }
    return scene;
}

void SceneManager::TearDownScene(Scene& scene) {
    const auto found = std::ranges::find_if(
        _scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    // A scene queued twice for unloading is no longer listed the second time, so it is torn down
    // once, yet both operations complete.
    if (found == _scenes.end()) {
        return;
    }
    scene.TearDown();
    _unloaded.push_back(std::move(*found));
    _scenes.erase(found);
    if (_active == &scene) {
        // The earliest loaded scene that remains takes over, or none.
        _active = _scenes.empty() ? nullptr : _scenes.front().get();
    }
    if (_persistent == &scene) {
        // Cleared so that the next PersistentScene call makes a new scene instead of returning a
        // deleted one.
        _persistent = nullptr;
    }
}

void SceneManager::DeleteUnloaded() {
    _unloaded.clear();
}

}  // namespace engine
