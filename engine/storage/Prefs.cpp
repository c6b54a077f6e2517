/*
 * Serves typed preferences out of a JSON object held in memory. Construction and Reload fill it
 * from the file, the setters and deletions alter only memory, and Save writes it back whole. The
 * getters pass Find a test for the wanted type and convert a value only once it has passed, so an
 * absent or unsuitable entry yields the fallback.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

#include <limits>

namespace engine {

// The values are read through _file, so _file must stay declared before _values: members are
// initialised in declaration order.
Prefs::Prefs(std::filesystem::path path, AtomicFile::ByteWriter writer)
    : _file(std::move(path), std::move(writer)), _values(_file.Read()) {}

bool Prefs::HasKey(std::string_view key) const {
    return _values.contains(key);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const nlohmann::json* value = Find(key, "an integer", [](const nlohmann::json& json) {
        if (!json.is_number_integer()) {
            return false;
        }
        // Large unsigned numbers are checked as unsigned: 18446744073709551615 read as a signed
        // 64-bit number would become -1 and pass the range test below. 3000000000 is refused too,
        // being above 2147483647.
        if (json.is_number_unsigned()) {
            return json.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        }
        const auto number = json.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() &&
               number <= std::numeric_limits<int>::max();
    });
    return value ? value->get<int>() : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    // Integers count as numbers here, so a stored 3 reads as 3.0f.
    const nlohmann::json* value =
        Find(key, "a number", [](const nlohmann::json& json) { return json.is_number(); });
    return value ? value->get<float>() : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string fallback) const {
    const nlohmann::json* value =
        Find(key, "a string", [](const nlohmann::json& json) { return json.is_string(); });
    return value ? value->get<std::string>() : fallback;
}

void Prefs::SetInt(std::string_view key, int value) {
    _values[std::string(key)] = value;
}

void Prefs::SetFloat(std::string_view key, float value) {
    _values[std::string(key)] = value;
}

void Prefs::SetString(std::string_view key, std::string value) {
    _values[std::string(key)] = std::move(value);
}

void Prefs::DeleteKey(std::string_view key) {
    _values.erase(std::string(key));
}

void Prefs::DeleteAll() {
    // An empty object, not a default null value, which the next Read would treat as damaged.
    _values = nlohmann::json::object();
}

void Prefs::Save() {
    _file.Write(_values);
}

void Prefs::Reload() {
    // If the read throws, the assignment does not happen and the held values stay.
    _values = _file.Read();
}

// The returned pointer leads into _values and holds only until they change, so the getters convert
// it at once.
template <class IsWanted>
const nlohmann::json* Prefs::Find(std::string_view key, std::string_view wanted,
                                  IsWanted isWanted) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return nullptr;
    }
    if (!isWanted(*found)) {
        Log::Warning("{}: \"{}\" holds {}, not {}; using the default", Path().string(), key,
                     JsonPreview(*found), wanted);
        return nullptr;
    }
    return &*found;
}

}  // namespace engine
