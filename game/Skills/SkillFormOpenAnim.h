#pragma once
// A read-only stand-in for a skill in the spell book's open and level-up animations: it shows
// the wrapped skill's config and ownership at a chosen level (1, the one before, or the current
// one) and changes nothing.

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/PassThroughSkill.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillFormOpenAnim final : public PassThroughSkill {
public:
    enum class SkillForAnimType : std::int32_t { Default = 0, Previous = 1, Current = 2 };

    // Throws Utility::ArgumentNullError naming "spell" when it is missing.
    SkillFormOpenAnim(std::shared_ptr<ISkill> spell, SkillForAnimType spellForAnimType);

    // The empty text.
    [[nodiscard]] const std::string& UId() const override;
    [[nodiscard]] const std::shared_ptr<SkillConfigBase>& SkillConfig() const override;
    // Default 1, Previous the wrapped level − 1, Current the wrapped level; any other value 0.
    [[nodiscard]] int Level() const override;
    [[nodiscard]] bool IsOpen() const override;

    void IncreaseLevel() override {}
    void Open() override {}
    [[nodiscard]] engine::Event<>& LevelIncreasedEvent() override { return _levelIncreasedEvent; }
    [[nodiscard]] engine::Event<>& OpenedEvent() override { return _openedEvent; }

private:
    std::shared_ptr<ISkill> _spell;
    SkillForAnimType _spellForAnimType;
    engine::Event<> _levelIncreasedEvent;
    engine::Event<> _openedEvent;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
