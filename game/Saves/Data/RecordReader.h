#pragma once
// Reads one stored record field by field and keeps what can be read: a field of the wrong type
// keeps its default, a whole number outside the field's range is moved to the nearest end of it,
// a bad list entry or dictionary entry is dropped (a dictionary entry then keeps its default).
// Each repair is logged as a warning naming the field ("General.Units[1]") and counted in the
// record's RecordRepairs, so the repository can keep the stored text aside before anything
// writes over it. Only a value that is not an object at all fails the read (SaveReadError).

#include "engine/core/JsonText.h"
#include "game/Saves/Data/SaveJson.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Brimholds::Saves::Data {

// Counters and levels stop one short of the 32-bit top, so adding one never overflows.
inline constexpr std::int32_t kMaxStoredCount = std::numeric_limits<std::int32_t>::max() - 1;

struct IntRange {
    std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    std::int32_t Max = std::numeric_limits<std::int32_t>::max();
};
inline constexpr IntRange kAnyInt32{};
inline constexpr IntRange kCountRange{0, kMaxStoredCount};

// The repairs made while reading one record.
class RecordRepairs {
public:
    // Logs the repair as a warning: "<field> <problem>", or the message.
    void Add(std::string_view field, std::string_view problem);
    void Add(std::string_view message);
    [[nodiscard]] std::size_t Count() const { return _count; }

private:
    std::size_t _count = 0;
};

// A whole number (an integer, or a number without a fraction) moved into the range, logged when
// it moves; nothing, logged, for any other value.
[[nodiscard]] std::optional<std::int32_t> ReadWholeNumber(const nlohmann::json& value,
                                                          std::string_view field, IntRange range,
                                                          RecordRepairs& repairs);
// "CurrentVersion" of a stored value: 0 when the value is no object or has none; a member that
// is not a 32-bit integer also reads as 0 and a negative one as 0, both logged.
[[nodiscard]] std::int32_t ReadStoredVersion(const nlohmann::json& value, std::string_view record,
                                             RecordRepairs& repairs);

// The elements of an array read one by one: readElement(element, path) gives the element, or
// nothing to drop it (having logged why). Nothing, logged, when the value is not an array.
template <class T, class ReadElement>
[[nodiscard]] std::optional<std::vector<T>> ReadList(const nlohmann::json& list,
                                                     std::string_view path, RecordRepairs& repairs,
                                                     ReadElement readElement);

class RecordReader;
// A reader of a list entry; nothing, logged as dropped, when the element is not an object.
[[nodiscard]] std::optional<RecordReader> ReadEntry(const nlohmann::json& element, std::string path,
                                                    RecordRepairs& repairs);

class RecordReader {
public:
    // The value and the repairs are borrowed for the reader's life. Throws SaveReadError when the
    // value is not an object.
    RecordReader(const nlohmann::json& value, std::string path, RecordRepairs& repairs);

    [[nodiscard]] const nlohmann::json& Node() const { return *_value; }
    [[nodiscard]] bool Has(std::string_view name) const { return _value->contains(name); }
    [[nodiscard]] RecordRepairs& Repairs() const { return *_repairs; }
    // "<path>.<name>".
    [[nodiscard]] std::string FieldPath(std::string_view name) const;

    // Each leaves the field as it was when the member is absent or cannot be read, and returns
    // whether the member was read.
    bool Int32(std::string_view name, std::int32_t& field, IntRange range = kAnyInt32) const;
    bool Bool(std::string_view name, bool& field) const;
    // A finite number moved into [min, max].
    bool Float(std::string_view name, float& field, float min, float max) const;
    bool String(std::string_view name, std::string& field) const;

    // An array member read element by element: readElement(element, path) gives the element or
    // nothing to drop it (having logged why). Anything but an array keeps the field.
    template <class T, class ReadElement>
    bool List(std::string_view name, std::vector<T>& field, ReadElement readElement) const;
    // An object member keyed by enum member name (or its number as text): each value read by
    // readValue(value, path), which gives nothing to keep the key's default. Keys the field
    // already holds keep their values unless read; unknown and repeated keys are dropped.
    template <Utility::DeclaredEnum E, class V, class ReadValue>
    bool EnumDictionary(std::string_view name, std::map<E, V>& field, ReadValue readValue) const;
    // An enum-keyed dictionary of whole numbers, each moved into the range.
    template <Utility::DeclaredEnum E>
    bool NumberDictionary(std::string_view name, std::map<E, std::int32_t>& field,
                          IntRange range) const {
        return EnumDictionary(name, field,
                              [this, range](const nlohmann::json& value, const std::string& path) {
                                  return ReadWholeNumber(value, path, range, *_repairs);
                              });
    }

private:
    // The member when present; nothing, logged, when it fails isWanted.
    [[nodiscard]] const nlohmann::json* Member(std::string_view name, std::string_view wanted,
                                               bool (nlohmann::json::*isWanted)()
                                                   const noexcept) const;

    const nlohmann::json* _value;
    std::string _path;
    RecordRepairs* _repairs;
};

template <class T, class ReadElement>
std::optional<std::vector<T>> ReadList(const nlohmann::json& list, std::string_view path,
                                       RecordRepairs& repairs, ReadElement readElement) {
    if (!list.is_array()) {
        repairs.Add(path, fmt::format("holds {}, not an array; the default is kept",
                                      engine::JsonPreview(list)));
        return std::nullopt;
    }
    std::vector<T> elements;
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (std::optional<T> element =
                readElement(list[index], fmt::format("{}[{}]", path, index))) {
            elements.push_back(std::move(*element));
        }
    }
    return elements;
}

template <class T, class ReadElement>
bool RecordReader::List(std::string_view name, std::vector<T>& field,
                        ReadElement readElement) const {
    const auto member = _value->find(name);
    if (member == _value->end()) {
        return false;
    }
    std::optional<std::vector<T>> elements =
        ReadList<T>(*member, FieldPath(name), *_repairs, readElement);
    if (elements) {
        field = std::move(*elements);
    }
    return elements.has_value();
}

template <Utility::DeclaredEnum E, class V, class ReadValue>
bool RecordReader::EnumDictionary(std::string_view name, std::map<E, V>& field,
                                  ReadValue readValue) const {
    const nlohmann::json* object = Member(name, "an object", &nlohmann::json::is_object);
    if (object == nullptr) {
        return false;
    }
    std::map<E, bool> read;
    for (const auto& [text, value] : object->items()) {
        const std::string path = fmt::format("{}.{}", FieldPath(name), text);
        const std::optional<E> key = ParseEnumKey<E>(text);
        if (!key) {
            _repairs->Add(path, "is an unknown key; dropped");
            continue;
        }
        if (!read.emplace(*key, true).second) {
            _repairs->Add(path,
                          fmt::format("repeats {}; the first is kept", Utility::EnumText(*key)));
            continue;
        }
        if (std::optional<V> parsed = readValue(value, path)) {
            field.insert_or_assign(*key, std::move(*parsed));
        }
    }
    return true;
}

}  // namespace Vesk::Brimholds::Saves::Data
