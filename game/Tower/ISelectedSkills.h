#pragma once
// What a tower reads of the skills in play: the live list, in the order they were put in play,
// and the event raised when one more is added. The battle's selected-skills manager offers it.

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"

#include <memory>
#include <vector>

namespace Vesk {

class ISelectedSkills {
public:
    virtual ~ISelectedSkills() = default;

    [[nodiscard]] virtual const std::vector<std::shared_ptr<Vesk_Brimholds::Skills::ISkill>>&
    GetAll() const = 0;
    [[nodiscard]] virtual engine::Event<Vesk_Brimholds::Skills::ISkill&>& AddedNewSkill() = 0;
};

}  // namespace Vesk
