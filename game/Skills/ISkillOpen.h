#pragma once
// Whether the player owns a skill, and its opening.

#include "engine/core/Event.h"

namespace Vesk::Vesk_Brimholds::Skills {

class ISkillOpen {
public:
    virtual ~ISkillOpen() = default;

    [[nodiscard]] virtual bool IsOpen() const = 0;
    [[nodiscard]] virtual engine::Event<>& OpenedEvent() = 0;
    virtual void Open() = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
