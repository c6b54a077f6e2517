#pragma once
// Builds the screens between battles from scenes/Ui.json: the lobby (era carousel, stage bar,
// battle button, the hidden daily-reward button), the unit-upgrade screen, the dormant unit-stats
// screen, the shop's page, the bottom bar, the unit pick and the era transition. Cards, tabs,
// islands and cells come from the layout's lobby section.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/Scenes/UiMaker.h"
#include "game/Scenes/UiRoot.h"

namespace Vesk::Scenes {

class LobbyBuilder {
public:
    LobbyBuilder(engine::Runtime& runtime, const UiMaker& make) : _runtime(runtime), _make(make) {}

    void BuildStart(engine::GameObject& canvas, UiRoot& root) const;
    void BuildUpgrade(engine::GameObject& canvas, UiRoot& root) const;
    void BuildUnitStats(engine::GameObject& canvas, UiRoot& root) const;
    void BuildShop(engine::GameObject& canvas, UiRoot& root) const;
    void BuildBottomBar(engine::GameObject& canvas, UiRoot& root) const;
    void BuildPickUnits(engine::GameObject& canvas, UiRoot& root) const;
    void BuildTransitionAge(engine::GameObject& canvas, UiRoot& root) const;

private:
    void BuildIslands(engine::GameObject& layer, UiRoot& root) const;
    [[nodiscard]] engine::GameObject& BuildStageBar(engine::GameObject& layer) const;
    // A row of the layout's stars under the card.
    [[nodiscard]] engine::GameObject& BuildStars(engine::GameObject& card,
                                                 const std::string& look) const;
    // A card grid: its last short row centred.
    [[nodiscard]] engine::GameObject& BuildGrid(engine::GameObject& layer,
                                                const std::string& look) const;

    engine::Runtime& _runtime;
    const UiMaker& _make;
};

}  // namespace Vesk::Scenes
