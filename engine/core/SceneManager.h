#pragma once
// The build list of scenes (each built by code) and the loaded scenes. Loading is asynchronous: an
// AsyncOperation's progress climbs to 0.9 over a few frames and, while its activation is held,
// stays there; once allowed, the scene is built and goes live, progress is 1 and it is done.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class Runtime;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsDone() const { return _done; }
    [[nodiscard]] bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

    // Raised once, when the operation is done.
    Event<> completed;

private:
    friend class SceneManager;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowActivation = true;
};

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    static constexpr int kDefaultLoadFrames = 3;
    static constexpr float kHeldProgress = 0.9f;
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    // Build list.
    int AddToBuild(std::string name, SceneBuilder builder);
    [[nodiscard]] int SceneCountInBuild() const { return static_cast<int>(_build.size()); }
    // The frames an asynchronous load takes to reach the held progress (at least 1); loads
    // already under way keep their count so far.
    [[nodiscard]] int LoadFrames() const { return _loadFrames; }
    void SetLoadFrames(int frames) { _loadFrames = frames > 0 ? frames : 1; }

    // Loaded scenes.
    [[nodiscard]] std::size_t SceneCount() const { return _scenes.size(); }
    [[nodiscard]] Scene& GetSceneAt(std::size_t index) const { return *_scenes.at(index); }
    [[nodiscard]] Scene* GetSceneByName(std::string_view name) const;
    // The loaded scene built from that build-list entry, or null.
    [[nodiscard]] Scene* GetSceneByBuildIndex(int buildIndex) const;
    [[nodiscard]] Scene* GetActiveScene() const { return _active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    // The scene that objects kept across loads live in (created on first use).
    Scene& PersistentScene();
    void DontDestroyOnLoad(GameObject& root);
    template <class T>
    [[nodiscard]] T* FindObjectOfType() const;

    // Loading and unloading.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    // Builds and activates at once (bootstrapping and tests).
    Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    // Advances pending operations; the runtime calls this once per frame.
    void Tick();
    // Deletes scenes that were torn down this frame; called by the end-of-frame sweep.
    void DeleteUnloaded();

private:
    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingLoad {
        int buildIndex;
        LoadSceneMode mode;
        int frames = 0;
        std::shared_ptr<AsyncOperation> operation;
    };
    struct PendingUnload {
        Scene* scene;
        std::shared_ptr<AsyncOperation> operation;
    };

    Scene& Activate(int buildIndex, LoadSceneMode mode);
    void TearDownScene(Scene& scene);

    Runtime* _runtime;
    std::vector<BuildEntry> _build;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::unique_ptr<Scene>> _unloaded;
    std::vector<PendingLoad> _loads;
    std::vector<PendingUnload> _unloads;
    Scene* _active = nullptr;
    Scene* _persistent = nullptr;
    int _loadFrames = kDefaultLoadFrames;
};

template <class T>
T* SceneManager::FindObjectOfType() const {
    for (const auto& scene : _scenes) {
        if (T* found = scene->FindObjectOfType<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
