/*
 * Defines the round events and lists them again with their names. The bus builds its listener
 * table from that list, so an event missing there cannot be subscribed to or dispatched; the
 * attempt only logs a notice.
 */
#pragma once
// Round-level news carried by the game-wide event bus.

#include <array>
#include <cstdint>

#include "game/Utility/EnumMembers.h"

namespace Vesk {

enum class GameEvent : std::int32_t {
    None = 0,
    RoundReady = 100,
    RoundStarted = 101,
    RoundPauseSet = 102,
    RoundEnded = 103,
    RoundEndRewardReached = 104,
    RoundRequestRestart = 105,
    RoundUpgradePicked = 106,
    RoundUpgradeReceived = 107,
    RoundTimeSpeedReceived = 108,
    RoundUpgradeWait = 109,
    RoundUpgradeHighlightDice = 110,
    RoundEnemyWaveReady = 111,
    RoundEnemyWaveSpawned = 112,
};

}  // namespace Vesk

template <>
struct Vesk::Utility::EnumMembers<Vesk::GameEvent> {
    using E = Vesk::GameEvent;
    // A new enumerator needs a row here too. Values must stay distinct, or the bus constructor's
    // static_assert stops the build. EnumText reads these names: 101 prints as "RoundStarted", an
    // unlisted 113 as "113".
    static constexpr auto kMembers = std::to_array<EnumMember<E>>({
        {E::None, "None"},
        {E::RoundReady, "RoundReady"},
        {E::RoundStarted, "RoundStarted"},
        {E::RoundPauseSet, "RoundPauseSet"},
        {E::RoundEnded, "RoundEnded"},
        {E::RoundEndRewardReached, "RoundEndRewardReached"},
        {E::RoundRequestRestart, "RoundRequestRestart"},
        {E::RoundUpgradePicked, "RoundUpgradePicked"},
        {E::RoundUpgradeReceived, "RoundUpgradeReceived"},
        {E::RoundTimeSpeedReceived, "RoundTimeSpeedReceived"},
        {E::RoundUpgradeWait, "RoundUpgradeWait"},
        {E::RoundUpgradeHighlightDice, "RoundUpgradeHighlightDice"},
        {E::RoundEnemyWaveReady, "RoundEnemyWaveReady"},
        {E::RoundEnemyWaveSpawned, "RoundEnemyWaveSpawned"},
    });
};
