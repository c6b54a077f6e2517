/*
 * Stores the scene's services in Construct and hands them their data when the component starts.
 * Level::Init has to come before the other level calls, because the balance index, the balance row
 * and the tower health are all read from the tables it stores. Construct must have run before
 * Start, which uses the services without testing them; only the camera shaker and the tower it
 * needs may be absent.
 */
#include "game/Level/EntryPoint.h"

#include "game/CameraController/CamShaker.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/PlayerInput.h"
#include "game/Level/Level.h"
#include "game/Players/PlayersContainer.h"
#include "game/Skills/SkillCreator.h"
#include "game/Skills/SkillManager.h"
#include "game/Tower/MainTower.h"
#include "game/UI/UIHandler.h"
#include "game/Utility/ArgumentNullError.h"

#include <utility>

namespace Vesk {

void EntryPoint::Construct(
    std::shared_ptr<const Brimholds::Data::GameBalance> balance, std::shared_ptr<Level> level,
    engine::Ref<PlayersContainer> charactersContainer, std::shared_ptr<PlayerInput> playerInput,
    engine::Ref<Brimholds::UI::UIHandler> uIHandler,
    std::shared_ptr<Vesk_Brimholds::Skills::SkillManager> spellManager,
    std::shared_ptr<const Vesk_Brimholds::Skills::SkillCreator> spellCreator) {
    if (!balance) {
        throw Utility::ArgumentNullError("balance");
    }
    _balance = std::move(balance);
    if (!spellManager) {
        throw Utility::ArgumentNullError("spellManager");
    }
    _spellManager = std::move(spellManager);
    if (!spellCreator) {
        throw Utility::ArgumentNullError("spellCreator");
    }
    _spellCreator = std::move(spellCreator);
    if (!level) {
        throw Utility::ArgumentNullError("level");
    }
    _level = std::move(level);
    if (!charactersContainer) {
        throw Utility::ArgumentNullError("charactersContainer");
    }
    _charactersContainer = std::move(charactersContainer);
    if (!playerInput) {
        throw Utility::ArgumentNullError("playerInput");
    }
    _playerInput = std::move(playerInput);
    if (!uIHandler) {
        throw Utility::ArgumentNullError("uIHandler");
    }
    _uIHandler = std::move(uIHandler);
}

void EntryPoint::Start() {
    _spellManager->AddSpell(_spellCreator->CreateAll());
    _level->Init(*_balance->Environment(), _balance->Levels());
    // Throws on an empty table and is otherwise clamped into it, so the subscript below stays in
    // range.
    const int index = _level->LevelBalanceIndex();
    _charactersContainer->Init(_level->LevelBalances()[static_cast<std::size_t>(index)],
                               _level->EnemyTowerHealth());
    _uIHandler->Init(_level);
    // Waits until the container has been initialised, since the shaker needs the tower itself;
    // with no tower the start goes on without it.
    if (CamShaker* shaker = _camShaker.Get()) {
        if (MainTower* playerTower = _charactersContainer->PlayerTower().Get()) {
            shaker->Init(*playerTower);
        }
    }
    _playerInput->Enable();
    // Comes last because it dispatches RoundReady: by then the towers, the UI and the input are
    // set up.
    _level->Start();
}

}  // namespace Vesk
