#pragma once
// The player's wallet as its users see it: one whole amount per currency, signed changes through
// Add, and each currency's most recent changes, newest first.

#include "game/Skills/Currency/TypeResource.h"

#include <cstdint>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

class IResourceController {
public:
    virtual ~IResourceController() = default;

    [[nodiscard]] virtual std::int32_t Get(TypeResource typeResource) const = 0;
    // Whether the amount held is at least value.
    [[nodiscard]] virtual bool Have(TypeResource type, std::int32_t value) const = 0;
    // A signed change; the amount stays within [0, 2147483647] and the change is saved at once.
    virtual void Add(TypeResource type, std::int32_t value) = 0;
    // Up to count of the latest changes, newest first. A negative count throws
    // std::out_of_range "The value cannot be lower than zero".
    [[nodiscard]] virtual std::vector<std::int32_t> GetLastAddedValue(TypeResource typeResource,
                                                                      std::int32_t count) const = 0;
    // Empties every history in memory; the file keeps its histories until the next Add.
    virtual void ResetAllLastEddedValue() = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
