/*
 * Looks up stored records for the shared load rule and blocks writes when one is too new. A value
 * has two views: StoredValue parses the raw text, while HeldValue asks the manager for what this
 * run holds. The version probe uses the raw text; LoadRecordWith takes the fields from the held
 * value and gives migrations the stored one.
 */
#include "game/Saves/Repositories/SaveRepositoryBase.h"

#include "engine/core/JsonText.h"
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
    // For a value that is no object, version is end(); the tests below run in this order so that
    // it is never dereferenced.
    const auto version = value.is_object() ? value.find("CurrentVersion") : value.end();
    if (!value.is_object() || version == value.end() || !version->is_number_integer()) {
        return 0;
    }
    // The range is checked in 64 bits before the cast: 4294967297 would otherwise wrap to 1, but
    // gives 0. A negative number that fits is returned as it is.
    if (version->is_number_unsigned()) {
        const auto number = version->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                   ? static_cast<std::int32_t>(number)
                   : 0;
    }
    const auto number = version->get<std::int64_t>();
    const bool fits = number >= std::numeric_limits<std::int32_t>::min() &&
                      number <= std::numeric_limits<std::int32_t>::max();
    return fits ? static_cast<std::int32_t>(number) : 0;
}

nlohmann::json SaveRepositoryBase::StoredValue(std::string_view key) const {
    nlohmann::json document;
    try {
        document = engine::ParseJsonText(Manager().RawText());
    } catch (const engine::JsonTextError&) {
        return nullptr;
    }
    if (!document.is_object()) {
        return nullptr;
    }
    const auto entry = document.find(key);
    if (entry == document.end() || !entry->is_object()) {
        return nullptr;
    }
    // A missing "value" and a stored null both come back as null.
    const auto value = entry->find("value");
    return value == entry->end() ? nlohmann::json() : *value;
}

// Keeps a failed load apart from a held null: LoadRecordWith turns the empty result into its
// missing "value" error.
std::optional<nlohmann::json> SaveRepositoryBase::HeldValue(std::string_view key) const {
    try {
        return Manager().Load<nlohmann::json>(key);
    } catch (const engine::SaveError&) {
        return std::nullopt;
    }
}

void SaveRepositoryBase::ReportMissingLayout(std::string_view key, std::int32_t version,
                                             std::string_view problem,
                                             Data::RecordRepairs& repairs) {
    repairs.Add(fmt::format(
        "Save key \"{}\": the version {} layout is not there ({}); what it lacks keeps the "
        "defaults",
        key, version, problem));
}

void SaveRepositoryBase::BlockWritesOverNewer(std::string_view key, std::int32_t stored,
                                              std::int32_t dataVersion) const {
    Manager().BlockWrites(fmt::format(
        "save key \"{}\" is at version {}, newer than this build's {}", key, stored, dataVersion));
}

void SaveRepositoryBase::RejectNewerVersion(std::string_view key, std::int32_t stored,
                                            std::int32_t dataVersion) const {
    // Writes are blocked before the throw, so a caller that catches the error still cannot save
    // over the newer record.
    BlockWritesOverNewer(key, stored, dataVersion);
    throw std::out_of_range(kVersionTooNew);
}

}  // namespace Vesk::Brimholds::Saves::Repositories
