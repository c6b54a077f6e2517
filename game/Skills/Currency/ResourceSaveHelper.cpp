/*
 * Turns the stored record into complete wallet maps and back. Load fills in currencies the record
 * lacks, so the wallet's lookups with at() find an entry for every listed currency. Save reads the
 * record again, replaces its amounts and histories, and writes the whole back.
 */
#include "game/Skills/Currency/ResourceSaveHelper.h"

#include "engine/core/Log.h"
#include "game/Utility/ArgumentNullError.h"
#include "game/Utility/EnumMembers.h"

#include <algorithm>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

using Brimholds::Saves::Data::CurrencySaveData;

ResourceSaveHelper::ResourceSaveHelper(std::shared_ptr<IResourceSaver> resourceSaver)
    : _resourceSaver(std::move(resourceSaver)) {
    if (!_resourceSaver) {
        throw Utility::ArgumentNullError("resourceSaver");
    }
}

ConvertedResourceSaveData ResourceSaveHelper::Load(int stackSize) const {
    const CurrencySaveData record = _resourceSaver->Load();
    ConvertedResourceSaveData converted;
    for (const auto& [type, stored] : record.LastAddedValue) {
        BoundedStack<std::int32_t> history(stackSize);
        // Stored values run oldest first, so the last one pushed ends on top. With a stackSize of
        // 5, a stored 1 to 7 leaves 7, 6, 5, 4, 3.
        for (const std::int32_t value : stored) {
            history.Push(value);
        }
        converted.LastAddedValue.emplace(type, std::move(history));
    }
    for (const auto& [type, amount] : record.Resources) {
        if (amount < 0) {
            engine::Log::Warning("Wallet: {} is {} in the save file; using 0",
                                 Utility::EnumText(type), amount);
        }
        converted.Resources.emplace(type, amount < 0 ? 0 : amount);
    }
    // try_emplace leaves loaded entries alone and adds only what is absent: an empty history or an
    // amount of 0.
    for (const auto& member : Utility::MembersOf<TypeResource>()) {
        converted.LastAddedValue.try_emplace(member.value, stackSize);
        converted.Resources.try_emplace(member.value, 0);
    }
    return converted;
}

void ResourceSaveHelper::Save(const ConvertedResourceSaveData::Amounts& resources,
                              const ConvertedResourceSaveData::Histories& lastAddedValue) {
    CurrencySaveData record = _resourceSaver->Load();
    record.Resources = resources;
    // emplace does not overwrite an existing key, so without this clear the old histories would
    // survive the save.
    record.LastAddedValue.clear();
    for (const auto& [type, history] : lastAddedValue) {
        std::vector<std::int32_t> oldestFirst(history.begin(), history.end());
        std::reverse(oldestFirst.begin(), oldestFirst.end());
        record.LastAddedValue.emplace(type, std::move(oldestFirst));
    }
    _resourceSaver->Save(record);
}

}  // namespace Vesk::Vesk_Brimholds::Skills
