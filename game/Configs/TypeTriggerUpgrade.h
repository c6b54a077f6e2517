/*
 * Lists the trigger kinds and maps each to its text name, so that code built on EnumMembers can
 * convert between them.
 */
#pragma once
// What triggers a battle-upgrade offer.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk::Brimholds::Data {

// None is 4, not 0, so a value-initialised trigger is Classic.
enum class TypeTriggerUpgrade : std::int32_t {
    Classic = 0,
    Cube = 1,
    Special = 2,
    Skills = 3,
    None = 4,
};

}  // namespace Vesk::Brimholds::Data

template <>
struct Vesk::Utility::EnumMembers<Vesk::Brimholds::Data::TypeTriggerUpgrade> {
    using E = Vesk::Brimholds::Data::TypeTriggerUpgrade;
    // A new enumerator needs a row here too.
    static constexpr auto kMembers = std::to_array<EnumMember<E>>({
        {E::Classic, "Classic"},
        {E::Cube, "Cube"},
        {E::Special, "Special"},
        {E::Skills, "Skills"},
        {E::None, "None"},
    });
};
