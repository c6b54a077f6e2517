#pragma once
// A skill's level, raised one step at a time.

#include "engine/core/Event.h"

namespace Vesk::Vesk_Brimholds::Skills {

class ISkillLevel {
public:
    virtual ~ISkillLevel() = default;

    [[nodiscard]] virtual int Level() const = 0;
    virtual void IncreaseLevel() = 0;
    [[nodiscard]] virtual engine::Event<>& LevelIncreasedEvent() = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
