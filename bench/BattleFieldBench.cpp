// Frames of an open fight between two fields of N units per side (three melee to two ranged),
// built from the shipped unit assets with their real links. Each iteration is a fresh field
// whose first 100 frames after the spawn are timed on the thread's own CPU clock (what a frame
// costs, whatever else the machine runs); worst_frame_us is the slowest of them. The
// EveryHookKind variant hands the player's units every skill with a unit effect that they list,
// rolling on the field's seeded random.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "bench/ThreadClock.h"
#include "engine/core/Log.h"
#include "game/Skills/SkillKindRules.h"
#include "tests/game/Battle/BattleField.h"
#include "tests/game/Battle/SkillKit.h"

#include <memory>
#include <vector>

namespace {

constexpr int kTimedFrames = 100;
constexpr int kRowWidth = 50;
constexpr float kSpacing = 1.5f;
// The spawn grows units in over half a second.
constexpr double kSpawnSeconds = 0.5 + BattleTesting::kFrame;

using SkillList = std::vector<std::shared_ptr<Vesk::Vesk_Brimholds::Skills::ISkill>>;

// Every kind with a unit effect, at level 1 with the shipped asset's first value.
SkillList EveryHookKind(BattleTesting::SkillKit& kit) {
    SkillList skills;
    for (const auto& member : Vesk::Utility::MembersOf<Vesk::Vesk_Brimholds::Skills::SkillType>()) {
        if (Vesk::Vesk_Brimholds::Skills::SkillKindRules::RequiredTrigger(member.value)) {
            skills.push_back(kit.MakeShipped(member.value));
        }
    }
    return skills;
}

// Each skill once per time the unit lists its kind, as a tower applies them.
void ApplySkills(Vesk::Unit& unit, const SkillList& skills) {
    for (const auto& skill : skills) {
        for (const auto kind : unit.SkillsType()) {
            if (kind == skill->SkillConfig()->SkillType()) {
                unit.ApplySkill(*skill);
            }
        }
    }
}

// N units of one side in rows of kRowWidth from the front line at z outward.
void DeploySide(BattleTesting::BattleField& field, Vesk::PlayerType side, int count, float z,
                const SkillList& skills = {}) {
    const bool blue = side == Vesk::PlayerType::Blue;
    const float outward = blue ? -kSpacing : kSpacing;
    int row = 0;
    for (int placed = 0; placed < count; placed += kRowWidth, ++row) {
        const int inRow = std::min(kRowWidth, count - placed);
        // Melee rows in front, every third row shoots.
        const bool ranged = row % 3 == 2;
        const char* unitName =
            blue ? (ranged ? "Archer" : "Footman") : (ranged ? "Slinger" : "Warrior");
        for (Vesk::Unit* unit : field.SpawnRow(side, unitName, inRow,
                                               z + outward * static_cast<float>(row), kSpacing)) {
            ApplySkills(*unit, skills);
        }
    }
}

void FieldFrames(benchmark::State& state, bool withSkills) {
    engine::Log::SetStderrEnabled(false);
    const int perSide = static_cast<int>(state.range(0));
    double worstFrame = 0.0;
    for (auto _ : state) {
        BattleTesting::BattleField field(0xB477u, 40.0f);
        BattleTesting::SkillKit kit(field, withSkills, BattleTesting::SkillKit::Rolls::Seeded);
        const SkillList skills = withSkills ? EveryHookKind(kit) : SkillList{};
        DeploySide(field, Vesk::PlayerType::Blue, perSide, -5.0f, skills);
        DeploySide(field, Vesk::PlayerType::Red, perSide, 5.0f);
        field.App().RunFor(kSpawnSeconds);
        double total = 0.0;
        for (int frame = 0; frame < kTimedFrames; ++frame) {
            const double start = bench::ThreadSeconds();
            field.App().Step();
            const double seconds = bench::ThreadSeconds() - start;
            total += seconds;
            worstFrame = std::max(worstFrame, seconds);
        }
        state.SetIterationTime(total / kTimedFrames);
    }
    state.counters["worst_frame_us"] = worstFrame * 1.0e6;
    state.counters["units"] = 2.0 * perSide;
}

void BM_BattleFieldFrame(benchmark::State& state) {
    FieldFrames(state, false);
}

void BM_BattleFieldFrameEveryHookKind(benchmark::State& state) {
    FieldFrames(state, true);
}

// Units per side, three fresh fields each.
void FieldSizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(50)->Arg(200)->Arg(1000)->Iterations(3)->UseManualTime()->Unit(
        benchmark::kMicrosecond);
}

BENCHMARK(BM_BattleFieldFrame)->Apply(FieldSizes);
BENCHMARK(BM_BattleFieldFrameEveryHookKind)->Apply(FieldSizes);

}  // namespace
