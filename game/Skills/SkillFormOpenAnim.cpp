/*
 * Forwards the config and open state to the wrapped skill and works out the level on each call, so
 * later changes of that skill show through.
 */
#include "game/Skills/SkillFormOpenAnim.h"

#include "game/Utility/ArgumentNullError.h"

#include <utility>

namespace Vesk::Vesk_Brimholds::Skills {

SkillFormOpenAnim::SkillFormOpenAnim(std::shared_ptr<ISkill> spell,
                                     SkillForAnimType spellForAnimType)
    : _spell(std::move(spell)), _spellForAnimType(spellForAnimType) {
    if (!_spell) {
        throw Utility::ArgumentNullError("spell");
    }
}

// The result is a reference, so the string is static to outlive the call.
const std::string& SkillFormOpenAnim::UId() const {
    static const std::string kNoId;
    return kNoId;
}

const std::shared_ptr<SkillConfigBase>& SkillFormOpenAnim::SkillConfig() const {
    return _spell->SkillConfig();
}

int SkillFormOpenAnim::Level() const {
    switch (_spellForAnimType) {
        case SkillForAnimType::Default:
            return 1;
        // A wrapped skill at level 3 shows 2 here.
        case SkillForAnimType::Previous:
            return _spell->Level() - 1;
        case SkillForAnimType::Current:
            return _spell->Level();
    }
    // Reached only by a value that matches no enumerator.
    return 0;
}

bool SkillFormOpenAnim::IsOpen() const {
    return _spell->IsOpen();
}

}  // namespace Vesk::Vesk_Brimholds::Skills
