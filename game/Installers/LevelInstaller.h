#pragma once
// Binds the game scene's level services into the scene container, in binding order: the
// difficulty singleton, the camera controller (as IWatcher only), the unit roster, the scene
// cameras, a hook that wakes the camera controller once the container is built, the level store,
// the level flow, the scene's own player input, the UI root, the spell book (the skill registry,
// the General-skill effects, the owned and levelled skills, the skill creator and factory, the
// skills in play), then the round-reward table and the five round-reward services. The scene's
// templates are bound as an instance for the sides and the skills' effects.

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "game/CameraController/CamBase.h"
#include "game/Scenes/BattleTemplates.h"
#include "game/UI/UIHandler.h"

#include <memory>
#include <vector>

namespace Vesk {

// The scene's camera views, in scene order.
struct SceneCameras {
    std::vector<engine::Ref<CamBase>> Cameras;
};

class LevelInstaller {
public:
    struct References {
        SceneCameras BaseCams;
        std::shared_ptr<Scenes::BattleTemplates> Templates;
        engine::Ref<Brimholds::UI::UIHandler> UiHandler;
    };

    // The runtime must outlive the container. Throws ArgumentNullError naming a missing
    // reference ("templates", "uiHandler").
    LevelInstaller(engine::Runtime& runtime, engine::Resources resources, References references);

    void InstallBindings(engine::Container& container) const;

private:
    void BindLevelData(engine::Container& container) const;
    void BindLevel(engine::Container& container) const;
    void BindPlayerInput(engine::Container& container) const;
    void BindUIHandler(engine::Container& container) const;
    void BindSpellBook(engine::Container& container) const;
    void BindRewards(engine::Container& container) const;
    void WakeUpWhenBuilt(engine::Container& container) const;

    engine::Runtime* _runtime;
    engine::Resources _resources;
    References _references;
};

}  // namespace Vesk
