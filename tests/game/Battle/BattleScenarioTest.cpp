// Two small squads built from the shipped unit assets meet in the open: they find each other,
// walk, trade hits on their attack events, die and go back to their pools, and a seed repeats
// the fight exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "game/Battle/BattleField.h"

namespace {

using BattleTesting::BattleField;
using Vesk::PlayerType;

constexpr std::uint64_t kSeed = 0xB477u;
// Seconds in which the fight must be over.
constexpr double kFightLimit = 90.0;
// A dead unit leaves the field 2.5 s after its death.
constexpr double kBackToPool = 3.0;

struct SquadMember {
    std::string unitName;
    int count = 0;
};

// Blue's heavier footmen and archers against Red's warriors and slingers.
const std::vector<SquadMember> kBlueSquad{{"Footman", 3}, {"Archer", 2}};
const std::vector<SquadMember> kRedSquad{{"Warrior", 3}, {"Slinger", 2}};

// What a fight left behind, compared bit for bit between runs.
struct Outcome {
    std::vector<std::string> survivors;
    std::vector<std::uint32_t> survivorHealthBits;
    long lastDeathFrame = -1;
    int blueDeaths = 0;
    int redDeaths = 0;
    bool operator==(const Outcome&) const = default;
};

std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

class Fight {
public:
    Fight() {
        Vesk::FlyingText::Instance(_field.Runtime())
            ->OnDamageEvent()
            .AddListener(engine::ListenerKey(this, 1),
                         [this](float damage, const std::optional<std::string>&,
                                const std::optional<engine::ColourGradient>&,
                                engine::Vec3) { damageNumbers.push_back(damage); });
        Deploy(PlayerType::Blue, kBlueSquad, -4.0f);
        Deploy(PlayerType::Red, kRedSquad, 4.0f);
    }

    // Steps until one side has no unit left; false when the limit passed first.
    bool RunToTheEnd() {
        return _field.App().RunUntil(
            [this] { return Living(PlayerType::Blue).empty() || Living(PlayerType::Red).empty(); },
            kFightLimit);
    }

    [[nodiscard]] const Vesk::SideUnits& Living(PlayerType side) {
        return _field.Tower(side).Units();
    }

    [[nodiscard]] Outcome Result() {
        Outcome outcome;
        for (PlayerType side : {PlayerType::Blue, PlayerType::Red}) {
            for (const engine::Ref<Vesk::Unit>& unit : Living(side)) {
                outcome.survivors.push_back(unit->Name());
                outcome.survivorHealthBits.push_back(Bits(unit->Health()->CurrentHealth()));
            }
        }
        outcome.lastDeathFrame = lastDeathFrame;
        outcome.blueDeaths = static_cast<int>(std::ranges::count(deadSides, PlayerType::Blue));
        outcome.redDeaths = static_cast<int>(std::ranges::count(deadSides, PlayerType::Red));
        return outcome;
    }

    BattleField& Field() { return _field; }

    std::vector<Vesk::Unit*> spawned;
    std::vector<Vesk::Unit*> dead;
    std::vector<PlayerType> deadSides;
    std::vector<float> damageNumbers;
    long lastDeathFrame = -1;

private:
    void Deploy(PlayerType side, const std::vector<SquadMember>& squad, float z) {
        // Melee in front, ranged a step behind.
        float row = z;
        for (const SquadMember& member : squad) {
            for (Vesk::Unit* unit :
                 _field.SpawnRow(side, member.unitName, member.count, row, 2.0f)) {
                spawned.push_back(unit);
                unit->OnDied.AddListener(engine::ListenerKey(this, 2), [this](Vesk::Unit& died) {
                    dead.push_back(&died);
                    deadSides.push_back(died.PlayerType());
                    lastDeathFrame = _field.Runtime().GetTime().FrameCount();
                });
            }
            row += z < 0.0f ? -3.0f : 3.0f;
        }
    }

    BattleField _field{kSeed};
};

TEST(BattleScenarioTest, OneSideIsWipedOutAndItsDeadGoBackToTheirPools) {
    Fight fight;
    ASSERT_TRUE(fight.RunToTheEnd()) << "the fight did not end within " << kFightLimit << " s";

    const bool blueWon = fight.Living(PlayerType::Red).empty();
    const PlayerType winner = blueWon ? PlayerType::Blue : PlayerType::Red;
    const PlayerType loser = blueWon ? PlayerType::Red : PlayerType::Blue;
    EXPECT_TRUE(blueWon) << "the heavier blue squad lost";
    EXPECT_FALSE(fight.Living(winner).empty());
    EXPECT_EQ(std::ranges::count(fight.deadSides, loser), 5);
    // Both kinds landed hits: the archers' row-0 damage shows among the damage numbers.
    EXPECT_NE(std::ranges::find(fight.damageNumbers, 12.0f), fight.damageNumbers.end());
    EXPECT_NE(std::ranges::find(fight.damageNumbers, 15.0f), fight.damageNumbers.end());

    fight.Field().App().RunFor(kBackToPool);
    for (Vesk::Unit* unit : fight.dead) {
        EXPECT_FALSE(unit->GetGameObject().ActiveInHierarchy()) << unit->Name() << " still in play";
        EXPECT_FALSE(unit->IsReady());
    }
    for (const engine::Ref<Vesk::Unit>& unit : fight.Living(winner)) {
        EXPECT_EQ(unit->Workload(), 0) << unit->Name();
        EXPECT_EQ(unit->Health()->IsDie(), false);
    }

    // A fresh squad of the losing kinds is served from the dead.
    const std::set<Vesk::Unit*> deadSet(fight.dead.begin(), fight.dead.end());
    const std::vector<SquadMember>& losers = blueWon ? kRedSquad : kBlueSquad;
    for (const SquadMember& member : losers) {
        for (Vesk::Unit* unit :
             fight.Field().SpawnRow(loser, member.unitName, member.count, 0.0f, 2.0f)) {
            EXPECT_TRUE(deadSet.contains(unit)) << member.unitName << " was made anew";
            EXPECT_EQ(unit->Workload(), 0);
        }
    }
}

TEST(BattleScenarioTest, TheSameSeedRepeatsTheFightToTheBit) {
    Outcome first;
    {
        Fight fight;
        ASSERT_TRUE(fight.RunToTheEnd());
        first = fight.Result();
    }
    Fight again;
    ASSERT_TRUE(again.RunToTheEnd());
    const Outcome second = again.Result();
    EXPECT_FALSE(first.survivors.empty());
    EXPECT_GT(first.lastDeathFrame, 0);
    EXPECT_EQ(first, second);
}

}  // namespace
