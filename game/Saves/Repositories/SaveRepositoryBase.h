#pragma once
// The load rule every repository shares: defaults when the key is absent; defaults at the stored
// version when the record cannot be read as a whole; then the migrations due, which re-read the
// raw text of the file. A negative version reads as 0. A record newer than the code stops the
// load and blocks writes.

#include "engine/core/Log.h"
#include "game/Saves/Data/SaveReadError.h"
#include "game/Saves/SaveRepositoryManager.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Vesk::Brimholds::Saves::Repositories {

// Moves a record from version From to To, reading what it needs from the stored "value" (null
// when the file holds none). Throws Data::SaveReadError when that value lacks the old layout.
template <class Record>
struct Migration {
    std::int32_t From = 0;
    std::int32_t To = 0;
    void (*Apply)(Record& record, const nlohmann::json& storedValue) = nullptr;
};

class SaveRepositoryBase {
public:
    inline static const std::string kVersionTooNew =
        "The current save version exceeds the data structure version";

    // The stored "value"."CurrentVersion" of key as a 32-bit integer; 0 when the text does not
    // parse, the key or the member is missing, or the member is no such integer.
    [[nodiscard]] std::int32_t GetCurrentVersion(std::string_view key) const;

protected:
    // Throws ArgumentNullError naming "saveRepositoryManager" when it is missing.
    explicit SaveRepositoryBase(std::shared_ptr<SaveRepositoryManager> saveRepositoryManager);

    [[nodiscard]] SaveRepositoryManager& Manager() const { return *_saveRepositoryManager; }
    // Loads key's record. onUnreadable runs with the probed version when the typed read failed,
    // before the migrations. Throws std::out_of_range kVersionTooNew for a newer record.
    template <class Record>
    [[nodiscard]] Record LoadRecord(
        std::string_view key, std::span<const Migration<Record>> migrations,
        const std::function<void(std::int32_t)>& onUnreadable = {}) const;

private:
    // The stored "value" of key in the raw text; null when there is none.
    [[nodiscard]] nlohmann::json StoredValue(std::string_view key) const;
    static void ReportMissingLayout(std::string_view key, std::int32_t version,
                                    std::string_view problem);
    [[noreturn]] void RejectNewerVersion(std::string_view key, std::int32_t stored,
                                         std::int32_t dataVersion) const;

    std::shared_ptr<SaveRepositoryManager> _saveRepositoryManager;
};

template <class Record>
Record SaveRepositoryBase::LoadRecord(std::string_view key,
                                      std::span<const Migration<Record>> migrations,
                                      const std::function<void(std::int32_t)>& onUnreadable) const {
    if (!Manager().KeyExists(key)) {
        return Record{};
    }
    Record record;
    try {
        record = Manager().Load<Record>(key);
    } catch (const std::exception& error) {
        record = Record{};
        record.CurrentVersion = GetCurrentVersion(key);
        engine::Log::Warning("{}; starting from the defaults at version {}", error.what(),
                             record.CurrentVersion);
        if (onUnreadable) {
            onUnreadable(record.CurrentVersion);
        }
    }

    if (record.CurrentVersion < 0) {
        engine::Log::Warning("Save key \"{}\" is at version {}; read as version 0", key,
                             record.CurrentVersion);
        record.CurrentVersion = 0;
    }
    if (record.CurrentVersion > Record::DataVersion) {
        RejectNewerVersion(key, record.CurrentVersion, Record::DataVersion);
    }
    if (record.CurrentVersion == Record::DataVersion) {
        return record;
    }
    const nlohmann::json storedValue = StoredValue(key);
    for (const Migration<Record>& migration : migrations) {
        if (record.CurrentVersion != migration.From) {
            continue;
        }
        try {
            migration.Apply(record, storedValue);
        } catch (const Data::SaveReadError& error) {
            ReportMissingLayout(key, migration.From, error.what());
        } catch (const nlohmann::json::exception& error) {
            ReportMissingLayout(key, migration.From, error.what());
        }
        record.CurrentVersion = migration.To;
    }
    return record;
}

}  // namespace Vesk::Brimholds::Saves::Repositories
