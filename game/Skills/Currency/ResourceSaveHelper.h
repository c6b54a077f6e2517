#pragma once
// Converts between the wallet's in-memory form and the currency save record: stored histories are
// oldest first, in memory newest first. Reads and writes through an IResourceSaver.

#include "game/Skills/Currency/ConvertedResourceSaveData.h"
#include "game/Skills/Currency/IResourceSaver.h"

#include <memory>

namespace Vesk::Vesk_Brimholds::Skills {

class ResourceSaveHelper {
public:
    // Throws ArgumentNullError naming "resourceSaver" when it is missing.
    explicit ResourceSaveHelper(std::shared_ptr<IResourceSaver> resourceSaver);

    // Every currency with its amount and a history of capacity stackSize; a stored history longer
    // than that keeps its newest values. A stored amount below 0 reads as 0, with a warning.
    [[nodiscard]] ConvertedResourceSaveData Load(int stackSize) const;

    // Writes the amounts and histories into the stored record, keeping its version.
    void Save(const ConvertedResourceSaveData::Amounts& resources,
              const ConvertedResourceSaveData::Histories& lastAddedValue);

private:
    std::shared_ptr<IResourceSaver> _resourceSaver;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
