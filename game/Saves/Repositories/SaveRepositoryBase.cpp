#include "game/Saves/Repositories/SaveRepositoryBase.h"

#include "game/Saves/Data/SaveJson.h"
#include "game/Utility/ArgumentNullError.h"

#include <stdexcept>

namespace Vesk::Brimholds::Saves::Repositories {

SaveRepositoryBase::SaveRepositoryBase(std::shared_ptr<SaveRepositoryManager> saveRepositoryManager)
    : _saveRepositoryManager(std::move(saveRepositoryManager)) {
    if (!_saveRepositoryManager) {
        throw Utility::ArgumentNullError("saveRepositoryManager");
    }
}

std::int32_t SaveRepositoryBase::GetCurrentVersion(std::string_view key) const {
    const nlohmann::json value = StoredValue(key);
    if (!value.is_object()) {
        return 0;
    }
    try {
        return Data::ReadVersion(value);
    } catch (const Data::SaveReadError&) {
        return 0;
    }
}

nlohmann::json SaveRepositoryBase::StoredValue(std::string_view key) const {
    const nlohmann::json document = nlohmann::json::parse(Manager().RawText(), nullptr, false);
    if (!document.is_object()) {
        return nullptr;
    }
    const auto entry = document.find(key);
    if (entry == document.end() || !entry->is_object()) {
        return nullptr;
    }
    const auto value = entry->find("value");
    return value == entry->end() ? nlohmann::json() : *value;
}

void SaveRepositoryBase::ReportMissingLayout(std::string_view key, std::int32_t version,
                                             std::string_view problem) {
    engine::Log::Warning(
        "Save key \"{}\": the version {} layout is not there ({}); what it lacks keeps the "
        "defaults",
        key, version, problem);
}

void SaveRepositoryBase::RejectNewerVersion(std::string_view key, std::int32_t stored,
                                            std::int32_t dataVersion) const {
    Manager().BlockWrites(fmt::format(
        "save key \"{}\" is at version {}, newer than this build's {}", key, stored, dataVersion));
    throw std::out_of_range(kVersionTooNew);
}

}  // namespace Vesk::Brimholds::Saves::Repositories
