#pragma once
// One currency of the wallet seen on its own: what skill purchases and the spell book pay and
// read. ValueUpdatedEvent fires on every change of that currency.

#include "engine/core/Event.h"

#include <cstdint>

namespace Vesk::Vesk_Brimholds::Skills {

class ICurrency {
public:
    virtual ~ICurrency() = default;

    [[nodiscard]] virtual engine::Event<>& ValueUpdatedEvent() = 0;
    [[nodiscard]] virtual std::int32_t Get() const = 0;
    [[nodiscard]] virtual bool Have(std::int32_t value) const = 0;

    virtual void Add(std::int32_t value) = 0;
    // Spends value: the same as Add(-value).
    virtual void Reduce(std::int32_t value) = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
