#pragma once
// Enum-keyed dictionaries in stored records: written by member name, read by member name or by
// the member's number as text.

#include "game/Saves/Data/SaveReadError.h"
#include "game/Utility/EnumMembers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Vesk::Brimholds::Saves::Data {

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

}  // namespace Vesk::Brimholds::Saves::Data
