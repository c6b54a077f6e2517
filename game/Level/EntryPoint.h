#pragma once
// Sets the game scene up once when it starts: every skill of the collection into the registry,
// the level's tables, both towers, the UI root (which shows the lobby), the camera shaker on the
// player's tower, the player's input, and the first round made ready.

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
namespace Vesk_Brimholds::Skills {
class SkillCreator;
class SkillManager;
}  // namespace Vesk_Brimholds::Skills

class EntryPoint final : public engine::Component {
public:
    EntryPoint() = default;
    EntryPoint(const EntryPoint&) = delete;

    // Scene data: the shaker of the battle camera (optional).
    void SetCamShaker(engine::Ref<CamShaker> camShaker) { _camShaker = std::move(camShaker); }

    // Stores the services; the first null one, in the order balance, spellManager, spellCreator,
    // level, charactersContainer, playerInput, uIHandler, throws Utility::ArgumentNullError
    // naming it, and the later ones stay unset.
    void Construct(std::shared_ptr<const Brimholds::Data::GameBalance> balance,
                   std::shared_ptr<Level> level, engine::Ref<PlayersContainer> charactersContainer,
                   std::shared_ptr<PlayerInput> playerInput,
                   engine::Ref<Brimholds::UI::UIHandler> uIHandler,
                   std::shared_ptr<Vesk_Brimholds::Skills::SkillManager> spellManager,
                   std::shared_ptr<const Vesk_Brimholds::Skills::SkillCreator> spellCreator);

protected:
    void Start() override;

private:
    engine::Ref<CamShaker> _camShaker;
    std::shared_ptr<const Brimholds::Data::GameBalance> _balance;
    std::shared_ptr<Level> _level;
    engine::Ref<PlayersContainer> _charactersContainer;
    std::shared_ptr<PlayerInput> _playerInput;
    engine::Ref<Brimholds::UI::UIHandler> _uIHandler;
    std::shared_ptr<Vesk_Brimholds::Skills::SkillManager> _spellManager;
    std::shared_ptr<const Vesk_Brimholds::Skills::SkillCreator> _spellCreator;
};

}  // namespace Vesk
