#pragma once
// Switches the scene over the bootstrap scene, which stays loaded: clears the object pools,
// shows the splash, unloads the active scene (unless it is the bootstrap scene), loads the scene
// at a build index additively, makes it the active scene and hides the splash. Each wait is one
// frame at a time. A project-scope service; the runtime must outlive it.

#include "engine/async/Task.h"
#include "engine/core/Runtime.h"

namespace Vesk {

class SceneLoader {
public:
    explicit SceneLoader(engine::Runtime& runtime) : _runtime(&runtime) {}

    // Fire and forget; without a loaded bootstrap scene it logs an error and changes nothing.
    void LoadingScene(int index);

private:
    engine::Task<> Switch(int index);
    void SetSplashShown(bool shown) const;

    engine::Runtime* _runtime;
};

}  // namespace Vesk
