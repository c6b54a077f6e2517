#include "engine/storage/SaveFile.h"

#include <fmt/format.h>

namespace engine {

SaveFile::SaveFile(std::filesystem::path path, AtomicFile::ByteWriter writer)
    : _file(std::move(path), std::move(writer)) {}

bool SaveFile::KeyExists(std::string_view key) const {
    return _file.Document().contains(key);
}

void SaveFile::DeleteKey(std::string_view key) {
    if (!KeyExists(key)) {
        return;
    }
    nlohmann::json document = _file.Document();
    document.erase(std::string(key));
    _file.Write(std::move(document));
}

const nlohmann::json& SaveFile::StoredValue(std::string_view key) const {
    const nlohmann::json& document = _file.Document();
    const auto entry = document.find(key);
    if (entry == document.end()) {
        Fail(key, "not found");
    }
    if (!entry->is_object() || !entry->contains("value")) {
        Fail(key, "has no \"value\" member");
    }
    return entry->at("value");
}

void SaveFile::SaveJson(std::string_view key, nlohmann::json value) {
    nlohmann::json document = _file.Document();
    nlohmann::json& entry = document[std::string(key)];
    if (!entry.is_object()) {
        entry = nlohmann::json::object();
    }
    entry["value"] = std::move(value);
    _file.Write(std::move(document));
}

void SaveFile::Fail(std::string_view key, std::string_view problem) const {
    throw SaveError(fmt::format("{}: key \"{}\" {}", Path().string(), key, problem));
}

}  // namespace engine
