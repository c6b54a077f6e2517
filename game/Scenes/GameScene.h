#pragma once
// The game scene, built by code: the battlefield environment, both towers on their spots, the
// camera views, the battle canvas with the health bars, the draw machine and the speed button,
// the coin, trail and spawn-effect templates, the sides and the entry point. Its services live in
// a scene container under the project container, bound by the level and players installers; the
// builder then hands every scene component its dependencies.

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"

#include <functional>

namespace Vesk::Scenes {

class GameScene {
public:
    static constexpr const char* kSceneName = "Game";

    // Whether nobody can tap, read when the scene is built: then battles play by themselves.
    using UnattendedSource = std::function<bool()>;

    GameScene() = delete;

    // Adds the scene to the runtime's build list and returns its build index. The project
    // container must outlive every load of the scene.
    static int AddToBuild(engine::Runtime& runtime, engine::Container& project,
                          engine::Resources resources, UnattendedSource unattended);
    // Fills a scene being built. Throws engine::AssetError for a malformed layout.
    static void Build(engine::Scene& scene, engine::Runtime& runtime, engine::Container& project,
                      const engine::Resources& resources, bool unattended);
};

}  // namespace Vesk::Scenes
