#pragma once
// Where the wallet's record lives: reads and writes the currency save record as a whole.

#include "game/Saves/Data/CurrencySaveData.h"

namespace Vesk::Vesk_Brimholds::Skills {

class IResourceSaver {
public:
    virtual ~IResourceSaver() = default;

    // The stored record, or the default one (every currency at 0) when none is stored.
    [[nodiscard]] virtual Brimholds::Saves::Data::CurrencySaveData Load() const = 0;

    virtual void Save(const Brimholds::Saves::Data::CurrencySaveData& record) = 0;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
