#pragma once
// Sets the game scene up once when it starts: the level's tables, both towers, the UI root (which
// shows the lobby), the camera shaker on the player's tower, the player's input, and the first
// round made ready.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Vesk {

class CamShaker;
class Level;
class PlayerInput;
class PlayersContainer;

namespace Brimholds::Data {
class GameBalance;
}
namespace Brimholds::UI {
class UIHandler;
}

class EntryPoint final : public engine::Component {
public:
    EntryPoint() = default;
    EntryPoint(const EntryPoint&) = delete;

    // Scene data: the shaker of the battle camera (optional).
    void SetCamShaker(engine::Ref<CamShaker> camShaker) { _camShaker = std::move(camShaker); }

    // Stores the services in order; the first null one throws Utility::ArgumentNullError naming
    // it, and the later ones stay unset. The skill registry joins here later.
    void Construct(std::shared_ptr<const Brimholds::Data::GameBalance> balance,
                   std::shared_ptr<Level> level, engine::Ref<PlayersContainer> charactersContainer,
                   std::shared_ptr<PlayerInput> playerInput,
                   engine::Ref<Brimholds::UI::UIHandler> uIHandler);

protected:
    void Start() override;

private:
    engine::Ref<CamShaker> _camShaker;
    std::shared_ptr<const Brimholds::Data::GameBalance> _balance;
    std::shared_ptr<Level> _level;
    engine::Ref<PlayersContainer> _charactersContainer;
    std::shared_ptr<PlayerInput> _playerInput;
    engine::Ref<Brimholds::UI::UIHandler> _uIHandler;
};

}  // namespace Vesk
