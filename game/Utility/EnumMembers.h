#pragma once
// Declared members of an enumeration, in declaration order: specialise EnumMembers<E> with
// `static constexpr auto kMembers = std::to_array<EnumMember<E>>({{E::A, "A"}, ...});`.
// The event bus and the random enum helpers read the members from here.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace Vesk::Utility {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// No members unless specialised.
template <class E>
struct EnumMembers;

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires {
    { EnumMembers<E>::kMembers.size() } -> std::convertible_to<std::size_t>;
    { EnumMembers<E>::kMembers[0].value } -> std::convertible_to<E>;
};

template <DeclaredEnum E>
[[nodiscard]] constexpr const auto& MembersOf() {
    return EnumMembers<E>::kMembers;
}

// True when no two declared names share a value.
template <DeclaredEnum E>
[[nodiscard]] constexpr bool HasDistinctValues() {
    const auto& members = MembersOf<E>();
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (std::size_t j = i + 1; j < members.size(); ++j) {
            if (members[i].value == members[j].value) {
                return false;
            }
        }
    }
    return true;
}

// The first declared name with this value; none for a value that is no member.
template <DeclaredEnum E>
[[nodiscard]] constexpr std::optional<std::string_view> EnumName(E value) {
    const auto& members = MembersOf<E>();
    const auto found = std::ranges::find(members, value, &EnumMember<E>::value);
    if (found == members.end()) {
        return std::nullopt;
    }
    return found->name;
}

// The member's name, or the number for a value that is no member.
template <DeclaredEnum E>
[[nodiscard]] std::string EnumText(E value) {
    if (const auto name = EnumName(value)) {
        return std::string{*name};
    }
    return fmt::format("{}", static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace Vesk::Utility
