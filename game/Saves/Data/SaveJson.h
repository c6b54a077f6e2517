#pragma once
// Strict readers for stored record fields. A member that is present must have its field's JSON
// type (a 32-bit integer, a boolean, a number, a text) or the read throws SaveReadError naming
// it; an absent member leaves the field as it was. Enum-keyed dictionaries are stored by member
// name and read by name or by the number as text; unknown keys are logged and skipped.

#include "engine/core/Log.h"
#include "game/Saves/Data/SaveReadError.h"
#include "game/Utility/EnumMembers.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vesk::Brimholds::Saves::Data {

// The record's "value" must be an object.
void RequireObject(const nlohmann::json& value, std::string_view record);
// A record without a "CurrentVersion" member is at version 0.
[[nodiscard]] std::int32_t ReadVersion(const nlohmann::json& object);
[[nodiscard]] std::int32_t AsInt32(const nlohmann::json& value, std::string_view what);
void ReadInt32(const nlohmann::json& object, std::string_view name, std::int32_t& field);
void ReadBool(const nlohmann::json& object, std::string_view name, bool& field);
void ReadFloat(const nlohmann::json& object, std::string_view name, float& field);
void ReadString(const nlohmann::json& object, std::string_view name, std::string& field);
// Floors an index read from the file, with a log line naming it when it had to move.
[[nodiscard]] std::int32_t AtLeast(std::int32_t value, std::int32_t floor, std::string_view what);

// A member name, or a member's number as text.
template <Utility::DeclaredEnum E>
[[nodiscard]] std::optional<E> ParseEnumKey(std::string_view text) {
    for (const auto& member : Utility::MembersOf<E>()) {
        if (member.name == text) {
            return member.value;
        }
    }
    std::underlying_type_t<E> number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    const E value = static_cast<E>(number);
    if (!Utility::EnumName(value)) {
        return std::nullopt;
    }
    return value;
}

template <Utility::DeclaredEnum E, class V>
[[nodiscard]] nlohmann::json WriteEnumDictionary(const std::map<E, V>& dictionary) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : dictionary) {
        object[Utility::EnumText(key)] = value;
    }
    return object;
}

// Reads object[name] as a dictionary when present; readValue(json, what) converts one value.
// A key that names no member, or a member already read under its other spelling, is skipped
// with a warning so the rest of the record still loads.
template <Utility::DeclaredEnum E, class V, class ReadValue>
void ReadEnumDictionary(const nlohmann::json& object, std::string_view name, std::map<E, V>& field,
                        ReadValue readValue) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return;
    }
    if (!found->is_object()) {
        throw SaveReadError(fmt::format("\"{}\" is {}, not an object", name, found->type_name()));
    }
    std::map<E, V> dictionary;
    for (const auto& [text, value] : found->items()) {
        const std::optional<E> key = ParseEnumKey<E>(text);
        if (!key) {
            engine::Log::Warning(R"("{}": unknown key "{}" skipped)", name, text);
            continue;
        }
        const std::string what = fmt::format("{}.{}", name, text);
        if (!dictionary.emplace(*key, readValue(value, what)).second) {
            engine::Log::Warning(R"("{}": key "{}" repeats {}; the first is kept)", name, text,
                                 Utility::EnumText(*key));
        }
    }
    field = std::move(dictionary);
}

}  // namespace Vesk::Brimholds::Saves::Data
