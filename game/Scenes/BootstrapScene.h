#pragma once
// The bootstrap scene "[Vesk]Bootstrapper", built by code: the bootstrapper with its settings,
// analytics, the sheet parser and importer when the project binds them and the frame-rate counter
// template, and the splash screen, which is put in the scene kept across loads. Its look comes from
// scenes/Bootstrap.json.

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "game/Core/CoreSettings.h"

#include <functional>
#include <memory>

namespace Vesk::Scenes {

class BootstrapScene {
public:
    // The core settings the start hook loaded, read when the scene is built; null when missing.
    using SettingsSource = std::function<std::shared_ptr<const CoreSettings>()>;

    BootstrapScene() = delete;

    // Adds the scene to the runtime's build list and returns its build index. The project
    // container must outlive every load of the scene.
    static int AddToBuild(engine::Runtime& runtime, engine::Container& project,
                          engine::Resources resources, SettingsSource settings);
    // Fills a scene being built. Throws engine::AssetError for a malformed layout, or naming the
    // core settings' FpsCounter when the counter is enabled under a name the scene has no
    // template of.
    static void Build(engine::Scene& scene, engine::Runtime& runtime, engine::Container& project,
                      const engine::Resources& resources,
                      std::shared_ptr<const CoreSettings> settings);
};

}  // namespace Vesk::Scenes
