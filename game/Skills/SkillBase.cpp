/*
 * Takes a skill's id, ownership and level from its config and the managers once, at construction,
 * and from then on changes only its own copies. Open has to come before IncreaseLevel, which does
 * nothing on a closed skill. Nothing is saved here.
 */
#include "game/Skills/SkillBase.h"

#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Utility/ArgumentNullError.h"

#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

SkillBase::SkillBase(std::shared_ptr<SkillConfigBase> spellConfig,
                     const std::shared_ptr<OpenSkillManager>& openSpellManager,
                     const std::shared_ptr<LevelSkillManager>& levelSpellManager)
    : _spellConfig(std::move(spellConfig)) {
    if (!_spellConfig) {
        throw Utility::ArgumentNullError("spellConfig");
    }
    if (!openSpellManager) {
        throw Utility::ArgumentNullError("openSpellManager");
    }
    if (!levelSpellManager) {
        throw Utility::ArgumentNullError("levelSpellManager");
    }
    // Read first, as both lookups below use the id.
    _uId = _spellConfig->UId();
    _isOpen = openSpellManager->HasOpenSkill(_uId);
    _level = levelSpellManager->GetLevel(_uId);
}

float SkillBase::LevelValue() const {
    return _spellConfig->LevelValue(_level);
}

void SkillBase::IncreaseLevel() {
    if (!_isOpen) {
        return;
    }
    ++_level;
    _levelIncreasedEvent.Invoke();
}

void SkillBase::Open() {
    if (_isOpen) {
        return;
    }
    // Set before the event, so a listener that calls IncreaseLevel is not turned away.
    _isOpen = true;
    _openedEvent.Invoke();
}

}  // namespace Vesk::Vesk_Brimholds::Skills
