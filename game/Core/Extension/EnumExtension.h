#pragma once
// Random members of an enumeration, drawn from its declared members (see EnumMembers) with the
// caller's engine::Random.

#include <cstddef>
#include <ranges>

#include "engine/core/Random.h"
#include "game/Core/Extension/ListExtension.h"
#include "game/Utility/EnumMembers.h"

namespace Vesk::EnumExtension {

// A declared member at a random index in [0, number of declared members).
template <Utility::DeclaredEnum M>
[[nodiscard]] M GetRandomEnumType(engine::Random& random) {
    const auto& members = Utility::MembersOf<M>();
    const int index = random.Range(0, static_cast<int>(members.size()));
    return members[static_cast<std::size_t>(index)].value;
}

// A random value among the distinct declared values that are not in typesExcept. Throws
// std::out_of_range when every member is excluded.
template <Utility::DeclaredEnum M, std::ranges::input_range X>
[[nodiscard]] M GetRandomEnumTypeExcept(const X& typesExcept, engine::Random& random) {
    const auto values =
        Utility::MembersOf<M>() | std::views::transform(&Utility::EnumMember<M>::value);
    return ListExtension::GetRandomItemExcept(values, typesExcept, random);
}

}  // namespace Vesk::EnumExtension
