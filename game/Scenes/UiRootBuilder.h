#pragma once
// Builds the UI root of the game scene from scenes/Ui.json: one canvas holding, in drawing order,
// the battle screen (whose dynamic layer the battle HUD is built into), the lobby screens with the
// bottom bar and the unit pick (LobbyBuilder), the win and lose panels, the chest screen, the
// revive offer, the era transition, the counters and the settings button; the UI root itself; and
// the world pieces of the reward screens: the chest and the orb templates of every currency.
// Panels start hidden, but for the bottom bar. The wiring step hands the built components their
// services (GameScene).

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/Scenes/BattleHudBuilder.h"
#include "game/Scenes/UiLayout.h"
#include "game/Scenes/UiRoot.h"

#include <functional>
#include <memory>
#include <string>

namespace Vesk::Scenes {

class UiMaker;

class UiRootBuilder {
public:
    // Takes a detached template and keeps it for the scene's life.
    using KeepTemplate = std::function<engine::GameObject&(std::unique_ptr<engine::GameObject>)>;

    UiRootBuilder(engine::Runtime& runtime, const UiLayout& layout,
                  const Brimholds::Data::RoundRewardConfig& rewards, KeepTemplate keepTemplate);

    // Throws engine::AssetError naming a node the layout lacks.
    UiRoot Build(engine::Scene& scene) const;
    // The battle screen's own pieces over the HUD built into its layer.
    void BuildBattleScreen(UiRoot& root, const BattleHud& hud) const;

private:
    void BuildBattle(const UiMaker& make, engine::GameObject& canvas, UiRoot& root) const;
    template <class Panel>
    Panel& BuildEndPanel(const UiMaker& make, engine::GameObject& canvas, const std::string& name,
                         const std::string& title, UiRoot& root) const;
    void BuildChestScreen(const UiMaker& make, engine::GameObject& canvas, UiRoot& root) const;
    void BuildRevive(const UiMaker& make, engine::GameObject& canvas, UiRoot& root) const;
    void BuildCounters(const UiMaker& make, engine::GameObject& canvas, UiRoot& root) const;
    void BuildSettingsButton(const UiMaker& make, engine::GameObject& canvas, UiRoot& root) const;
    void BuildChest(engine::Scene& scene, UiRoot& root) const;
    void KeepOrbTemplates(UiRoot& root) const;
    [[nodiscard]] engine::GameObject& KeepVictoryEffect() const;

    engine::Runtime& _runtime;
    const UiLayout& _layout;
    const Brimholds::Data::RoundRewardConfig& _rewards;
    KeepTemplate _keepTemplate;
};

}  // namespace Vesk::Scenes
