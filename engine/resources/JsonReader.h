#pragma once
// A read cursor over one node of a designer-data file. Every typed read checks type and range and
// fails with an AssetError naming the file and the JSON pointer of the field.
// A config type T reads itself with `static T FromJson(const JsonReader& reader)`.

#include "engine/resources/AssetError.h"
#include "engine/resources/KnownNames.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class JsonReader;

namespace detail {
template <class T>
inline constexpr bool IsVector = false;
template <class T>
inline constexpr bool IsVector<std::vector<T>> = true;
}  // namespace detail

// A type that reads itself from an asset node.
template <class T>
concept JsonReadable = requires(const JsonReader& reader) {
    { T::FromJson(reader) } -> std::same_as<T>;
};

// One row of a caller's name table for an enum, e.g. {"Melee", AttackKind::Melee}.
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// The enum type of a name table (any range of EnumName<E>).
template <class Names>
using EnumOf =
    std::remove_cvref_t<decltype(std::ranges::begin(std::declval<const Names&>())->value)>;

class JsonReader {
public:
    // The node is borrowed: the document it belongs to must outlive the reader.
    JsonReader(const nlohmann::json& node, std::string file,
               nlohmann::json::json_pointer pointer = nlohmann::json::json_pointer());
    // This reader and every reader it leads to carry the names (borrowed), so loaders can check
    // references against them.
    [[nodiscard]] JsonReader WithKnownNames(const KnownNames& names) const;

    [[nodiscard]] const nlohmann::json& Node() const { return *_node; }
    // Null when the file is read without them.
    [[nodiscard]] const KnownNames* Known() const { return _known; }
    [[nodiscard]] const std::string& File() const { return _file; }
    [[nodiscard]] std::string Pointer() const { return _pointer.to_string(); }
    [[nodiscard]] bool Has(std::string_view key) const;

    // Navigation. Child fails with "missing field" when the member is absent.
    [[nodiscard]] JsonReader Child(std::string_view key) const;
    [[nodiscard]] JsonReader At(std::size_t index) const;
    [[nodiscard]] std::vector<JsonReader> Elements() const;
    [[nodiscard]] std::vector<JsonReader> Array(std::string_view key) const;
    [[nodiscard]] std::vector<std::pair<std::string, JsonReader>> Members() const;

    // This node as bool, an integral type, float, double, std::string, std::vector of a readable
    // type, or a JsonReadable config. Numbers may be limited to [min, max].
    template <class T>
    [[nodiscard]] T As() const;
    template <class T>
    requires std::is_arithmetic_v<T>
    [[nodiscard]] T As(std::type_identity_t<T> min, std::type_identity_t<T> max) const;

    template <class T>
    [[nodiscard]] T Required(std::string_view key) const {
        return Child(key).As<T>();
    }
    template <class T>
    requires std::is_arithmetic_v<T>
    [[nodiscard]] T Required(std::string_view key, std::type_identity_t<T> min,
                             std::type_identity_t<T> max) const {
        return Child(key).As<T>(min, max);
    }
    // The fallback when the member is absent; a present member must be valid.
    template <class T>
    [[nodiscard]] T Optional(std::string_view key, std::type_identity_t<T> fallback) const {
        return Has(key) ? Required<T>(key) : fallback;
    }
    template <class T>
    requires std::is_arithmetic_v<T>
    [[nodiscard]] T Optional(std::string_view key, std::type_identity_t<T> fallback,
                             std::type_identity_t<T> min, std::type_identity_t<T> max) const {
        return Has(key) ? Required<T>(key, min, max) : fallback;
    }

    // Enums by name through a caller's table of EnumName rows.
    template <class Names>
    [[nodiscard]] EnumOf<Names> AsEnum(const Names& names) const;
    // Resolves a name that belongs to this node (e.g. a member key) and fails here when unknown.
    template <class Names>
    [[nodiscard]] EnumOf<Names> ParseEnum(std::string_view name, const Names& names) const;
    template <class Names>
    [[nodiscard]] EnumOf<Names> RequiredEnum(std::string_view key, const Names& names) const {
        return Child(key).AsEnum(names);
    }
    template <class Names>
    [[nodiscard]] EnumOf<Names> OptionalEnum(std::string_view key, const Names& names,
                                             EnumOf<Names> fallback) const {
        return Has(key) ? RequiredEnum(key, names) : fallback;
    }

    // Throws an AssetError at this node's pointer.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    // The node's JSON text for messages, cut short when long.
    [[nodiscard]] std::string Found() const;
    [[nodiscard]] std::int64_t ReadInteger(std::int64_t min, std::int64_t max) const;
    [[nodiscard]] double ReadNumber(double min, double max) const;
    [[nodiscard]] const std::string& ReadString() const;
    [[noreturn]] void FailUnknownName(const std::vector<std::string_view>& known,
                                      std::string_view found) const;

    // A reader of a node below this one, carrying the same names.
    [[nodiscard]] JsonReader Below(const nlohmann::json& node,
                                   nlohmann::json::json_pointer pointer) const;

    const nlohmann::json* _node;
    std::string _file;
    nlohmann::json::json_pointer _pointer;
    const KnownNames* _known = nullptr;
};

template <class T>
T JsonReader::As() const {
    if constexpr (std::is_same_v<T, bool>) {
        if (!_node->is_boolean()) {
            Fail("expected true or false, found " + Found());
        }
        return _node->get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return As<T>(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadString();
    } else if constexpr (detail::IsVector<T>) {
        T values;
        for (const JsonReader& element : Elements()) {
            values.push_back(element.As<typename T::value_type>());
        }
        return values;
    } else {
        static_assert(JsonReadable<T>, "T needs static T FromJson(const JsonReader&)");
        return T::FromJson(*this);
    }
}

template <class T>
requires std::is_arithmetic_v<T> T JsonReader::As(std::type_identity_t<T> min,
                                                  std::type_identity_t<T> max)
const {
    static_assert(!std::is_same_v<T, bool>, "a bool has no range");
    if constexpr (std::is_integral_v<T>) {
        static_assert(std::numeric_limits<T>::max() <= std::numeric_limits<std::int64_t>::max());
        return static_cast<T>(ReadInteger(min, max));
    } else {
        return static_cast<T>(ReadNumber(min, max));
    }
}

template <class Names>
EnumOf<Names> JsonReader::AsEnum(const Names& names) const {
    if (!_node->is_string()) {
        std::vector<std::string_view> known;
        for (const auto& entry : names) {
            known.push_back(entry.name);
        }
        FailUnknownName(known, Found());
    }
    return ParseEnum(_node->get_ref<const std::string&>(), names);
}

template <class Names>
EnumOf<Names> JsonReader::ParseEnum(std::string_view name, const Names& names) const {
    std::vector<std::string_view> known;
    for (const auto& entry : names) {
        if (entry.name == name) {
            return entry.value;
        }
        known.push_back(entry.name);
    }
    FailUnknownName(known, nlohmann::json(name).dump());
}

}  // namespace engine
