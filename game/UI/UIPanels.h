/*
 * Gives each screen identifier a fixed number and lists it again beside its text name, so an
 * enumerator added to UIPanels also needs its own row in kMembers.
 */
#pragma once
// The identifiers of the game's screens. Every panel class answers one of them.

#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstdint>

namespace Vesk::Brimholds::UI {

// Values are written out, so reordering the lines does not renumber a screen. An identifier need
// not be unique to one class: UnitStatsPanel and UpgradePanel both answer Upgrade, and a lookup
// takes the first one registered.
enum class UIPanels : std::int32_t {
    None = 0,
    Start = 1,
    Battle = 2,
    Win = 3,
    Lose = 4,
    BattleEndReward = 5,
    Upgrade = 6,
    Cards = 7,
    Settings = 8,
    CubeStats = 9,
    Switcher = 10,
    MainUpgrades = 11,
    ExpView = 12,
    Revive = 13,
    TransitionAge = 14,
    TransitionUnits = 15,
    SpellBook = 16,
    InAppsReward = 17,
    SkillPacksController = 18,
    DailyReward = 19,
    PickUnits = 20,
};

}  // namespace Vesk::Brimholds::UI

// Stands outside Vesk::Brimholds::UI because a template can be specialized only from a namespace
// that encloses it.
template <>
struct Vesk::Utility::EnumMembers<Vesk::Brimholds::UI::UIPanels> {
    using E = Vesk::Brimholds::UI::UIPanels;
    // The array takes its length from the rows, so there is no count to update.
    static constexpr auto kMembers = std::to_array<EnumMember<E>>({
        {E::None, "None"},
        {E::Start, "Start"},
        {E::Battle, "Battle"},
        {E::Win, "Win"},
        {E::Lose, "Lose"},
        {E::BattleEndReward, "BattleEndReward"},
        {E::Upgrade, "Upgrade"},
        {E::Cards, "Cards"},
        {E::Settings, "Settings"},
        {E::CubeStats, "CubeStats"},
        {E::Switcher, "Switcher"},
        {E::MainUpgrades, "MainUpgrades"},
        {E::ExpView, "ExpView"},
        {E::Revive, "Revive"},
        {E::TransitionAge, "TransitionAge"},
        {E::TransitionUnits, "TransitionUnits"},
        {E::SpellBook, "SpellBook"},
        {E::InAppsReward, "InAppsReward"},
        {E::SkillPacksController, "SkillPacksController"},
        {E::DailyReward, "DailyReward"},
        {E::PickUnits, "PickUnits"},
    });
};
