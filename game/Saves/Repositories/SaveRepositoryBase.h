#pragma once
// The load rule every repository shares: defaults when the key is absent; a record newer than
// the code stops the load and blocks writes before anything is read; otherwise every field that
// can be read keeps its value (RecordReader) and a value that is no record at all gives the
// defaults at the stored version; then the migrations due, which re-read the raw text of the
// file. Whenever something had to be repaired (or a migration could not read its layout), the
// stored text is kept aside beside the save before anything can write over it. A negative
// version reads as 0.

#include "engine/core/Log.h"
#include "game/Saves/Data/RecordReader.h"
#include "game/Saves/Data/SaveReadError.h"
#include "game/Saves/SaveRepositoryManager.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vesk::Brimholds::Saves::Repositories {

// Moves a record from version From to To, reading what it needs from the stored "value" (null
// when the file holds none) and logging what it repairs. Throws Data::SaveReadError when that
// value lacks the old layout.
template <class Record>
struct Migration {
    std::int32_t From = 0;
    std::int32_t To = 0;
    void (*Apply)(Record& record, const nlohmann::json& storedValue,
                  Data::RecordRepairs& repairs) = nullptr;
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
    // Blocks every write of the run, naming the record and both versions.
    void BlockWritesOverNewer(std::string_view key, std::int32_t stored,
                              std::int32_t dataVersion) const;
    // Loads key's record, its fields read by readFields(reader, record). onUnreadable runs with
    // the stored version when the value is no record at all, after its text was kept aside and
    // before the migrations. Throws std::out_of_range kVersionTooNew for a newer record.
    template <class Record, class ReadFields>
    [[nodiscard]] Record LoadRecordWith(
        std::string_view key, std::span<const Migration<Record>> migrations, ReadFields readFields,
        const std::function<void(std::int32_t)>& onUnreadable = {}) const;
    // As above, with the record's own ReadRecordFields.
    template <class Record>
    [[nodiscard]] Record LoadRecord(
        std::string_view key, std::span<const Migration<Record>> migrations,
        const std::function<void(std::int32_t)>& onUnreadable = {}) const {
        return LoadRecordWith<Record>(
            key, migrations,
            [](const Data::RecordReader& reader, Record& record) {
                ReadRecordFields(reader, record);
            },
            onUnreadable);
    }

private:
    // The stored "value" of key in the raw text; null when there is none.
    [[nodiscard]] nlohmann::json StoredValue(std::string_view key) const;
    // The entry's "value" as this run holds it; nothing when the entry has none.
    [[nodiscard]] std::optional<nlohmann::json> HeldValue(std::string_view key) const;
    static void ReportMissingLayout(std::string_view key, std::int32_t version,
                                    std::string_view problem, Data::RecordRepairs& repairs);
    [[noreturn]] void RejectNewerVersion(std::string_view key, std::int32_t stored,
                                         std::int32_t dataVersion) const;

    std::shared_ptr<SaveRepositoryManager> _saveRepositoryManager;
};

template <class Record, class ReadFields>
Record SaveRepositoryBase::LoadRecordWith(
    std::string_view key, std::span<const Migration<Record>> migrations, ReadFields readFields,
    const std::function<void(std::int32_t)>& onUnreadable) const {
    if (!Manager().KeyExists(key)) {
        return Record{};
    }
    Data::RecordRepairs repairs;
    const std::optional<nlohmann::json> value = HeldValue(key);
    const std::int32_t version = value ? Data::ReadStoredVersion(*value, key, repairs) : 0;
    if (version > Record::DataVersion) {
        RejectNewerVersion(key, version, Record::DataVersion);
    }

    // Read before anything (the settings cut) can change the file.
    const nlohmann::json storedValue =
        version < Record::DataVersion ? StoredValue(key) : nlohmann::json();
    Record record;
    try {
        if (!value) {
            throw Data::SaveReadError(fmt::format("{} has no \"value\" member", key));
        }
        readFields(Data::RecordReader(*value, std::string(key), repairs), record);
    } catch (const Data::SaveReadError& error) {
        // An older layout is the migrations' to read; at the current version nothing will.
        record = Record{};
        const std::string problem =
            fmt::format("{}; starting from the defaults at version {}", error.what(), version);
        if (version < Record::DataVersion) {
            engine::Log::Info(problem);
        } else {
            repairs.Add(problem);
        }
        if (onUnreadable) {
            Manager().KeepAside(key);
            onUnreadable(version);
        }
    }
    record.CurrentVersion = version;

    if (record.CurrentVersion < Record::DataVersion) {
        for (const Migration<Record>& migration : migrations) {
            if (record.CurrentVersion != migration.From) {
                continue;
            }
            try {
                migration.Apply(record, storedValue, repairs);
            } catch (const Data::SaveReadError& error) {
                ReportMissingLayout(key, migration.From, error.what(), repairs);
            }
            record.CurrentVersion = migration.To;
        }
    }
    if (repairs.Count() > 0) {
        Manager().KeepAside(key);
    }
    return record;
}

}  // namespace Vesk::Brimholds::Saves::Repositories
