#pragma once
// Binds the game scene's two sides into the scene container: the player's side, the scene's
// PlayersContainer as an instance, and the enemy side with its wave loop.

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "game/Players/PlayersContainer.h"

namespace Vesk {

class PlayersInstaller {
public:
    // The runtime must outlive the container. Throws ArgumentNullError ("playersContainer").
    PlayersInstaller(engine::Runtime& runtime, engine::Ref<PlayersContainer> playersContainer);

    void InstallBindings(engine::Container& container) const;

private:
    void BindPlayer(engine::Container& container) const;
    void BindCharactersContainer(engine::Container& container) const;
    void BindEnemyAI(engine::Container& container) const;

    engine::Runtime* _runtime;
    engine::Ref<PlayersContainer> _playersContainer;
};

}  // namespace Vesk
