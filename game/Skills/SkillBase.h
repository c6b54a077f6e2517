#pragma once
// The common base of every kind's skill: its config, id, level and ownership, read from the
// spell-book managers when it is made. Levels rise only while the skill is open, with no upper
// bound here (offers stop at SkillConfigBase::kMaxLevel). Its unit hooks change nothing; kinds
// with an effect override one.

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/PassThroughSkill.h"
#include "game/Skills/SkillConfigBase.h"

#include <memory>
#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class LevelSkillManager;
class OpenSkillManager;

class SkillBase : public PassThroughSkill {
public:
    [[nodiscard]] const std::string& UId() const override { return _uId; }
    [[nodiscard]] const std::shared_ptr<SkillConfigBase>& SkillConfig() const override {
        return _spellConfig;
    }
    [[nodiscard]] int Level() const override { return _level; }
    [[nodiscard]] bool IsOpen() const override { return _isOpen; }
    // The config's value for the current level; throws std::out_of_range naming the kind and the
    // level when the row has none (a closed skill at level 0 has none).
    [[nodiscard]] float LevelValue() const;

    // One level up and LevelIncreasedEvent, only while open.
    void IncreaseLevel() override;
    // Opens a closed skill and raises OpenedEvent; an open skill is left as it is.
    void Open() override;
    [[nodiscard]] engine::Event<>& LevelIncreasedEvent() override { return _levelIncreasedEvent; }
    [[nodiscard]] engine::Event<>& OpenedEvent() override { return _openedEvent; }

protected:
    // Throws Utility::ArgumentNullError naming the first missing parameter.
    SkillBase(std::shared_ptr<SkillConfigBase> spellConfig,
              const std::shared_ptr<OpenSkillManager>& openSpellManager,
              const std::shared_ptr<LevelSkillManager>& levelSpellManager);

private:
    std::shared_ptr<SkillConfigBase> _spellConfig;
    std::string _uId;
    int _level = 0;
    bool _isOpen = false;
    engine::Event<> _levelIncreasedEvent;
    engine::Event<> _openedEvent;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
