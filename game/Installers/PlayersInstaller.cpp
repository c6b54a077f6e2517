/*
 * Supplies the two sides with what they need as functions instead of fixed values: tower values,
 * the difficulty modifier and unit templates are asked for when a side needs them. The factories
 * run on first resolve and rely on bindings from the level and project installers.
 */
#include "game/Installers/PlayersInstaller.h"

#include "game/Configs/Cube/PlayerTowerConfig.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/PlayerInput.h"
#include "game/Data/PlayerSave.h"
#include "game/DynamicDiff/DynamicDiff.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/Player.h"
#include "game/Scenes/BattleTemplates.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Vesk {

namespace {

using engine::Container;
using namespace Brimholds::Data;

// The pooled unit template of each type, from the scene's templates.
auto UnitTemplatesOf(Container& c) {
    // The shared pointer in the closure keeps the templates alive as long as a side holds the
    // function, so the returned reference stays backed by its owner.
    return [templates = c.ResolveShared<Scenes::BattleTemplates>()](
               const UnitConfig& config) -> const Unit& { return templates->UnitOf(config); };
}

}  // namespace

PlayersInstaller::PlayersInstaller(engine::Runtime& runtime,
                                   engine::Ref<PlayersContainer> playersContainer)
    : _runtime(&runtime), _playersContainer(std::move(playersContainer)) {
    // BindCharactersContainer dereferences this without a further test.
    if (!_playersContainer) {
        throw Utility::ArgumentNullError("playersContainer");
    }
}

void PlayersInstaller::InstallBindings(Container& container) const {
    BindPlayer(container);
    BindCharactersContainer(container);
    BindEnemyAI(container);
}

void PlayersInstaller::BindPlayer(Container& container) const {
    container.BindSingleton<Player>([](Container& c) {
        // The tower upgrades add nothing until they can be bought.
        const auto towerValues = [tower = c.ResolveShared<PlayerTowerConfig>(),
                                  playerSave = c.ResolveShared<PlayerSave>()] {
            // Read anew on each call, so a level gained after the player was built counts from the
            // next call on.
            return tower->GetValues(playerSave->GetCurrentLevel(),
                                    playerSave->GetThresholdEnvironmentView(0), 0.0f, 0.0f);
        };
        return std::make_shared<Player>(towerValues, UnitTemplatesOf(c),
                                        c.ResolveShared<PlayerInput>());
    });
}

void PlayersInstaller::BindCharactersContainer(Container& container) const {
    container.BindInstance(*_playersContainer);
}

void PlayersInstaller::BindEnemyAI(Container& container) const {
    container.BindSingleton<EnemyAI>([runtime = _runtime](Container& c) {
        // Looks the singleton up on every call, so a changed modifier takes effect without
        // rebuilding the enemy side. Without the singleton the factor is a neutral 1.
        const auto modifier = [runtime] {
            const DynamicDiff* difficulty = DynamicDiff::Instance(*runtime);
            return difficulty != nullptr ? difficulty->Modifier() : 1.0f;
        };
        return std::make_shared<EnemyAI>(c.ResolveShared<GlobalGameEventBus>(),
                                         c.Resolve<GameBalance>().NextEnemyWaveOnTimer(), modifier,
                                         UnitTemplatesOf(c));
    });
}

}  // namespace Vesk
