// One target search over a side of N units: the scored choice every unit makes each 0.2 s, and
// the nearest-three search of skill effects.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Targeting/ITargetSide.h"
#include "game/Targeting/TargetDetector.h"
#include "game/Unit/Unit.h"

namespace {

// The least a unit needs to be initialised and found: a base damagable and a null second
// behaviour.
class BenchUnit final : public Vesk::Unit {
public:
    BenchUnit() = default;
    BenchUnit(const BenchUnit&) = default;

protected:
    void InitBehaviour() override { SetBehaviours(MakeBaseDamagable(), nullptr); }
};

// Plays the tower and the side's unit list in one component. The tower's own parts are empty
// references, and its workload reads 0 whatever is set, so repeated searches cannot change it.
class BenchSide final : public engine::Component,
                        public Vesk::ITargetable,
                        public Vesk::ITargetSide {
public:
    [[nodiscard]] std::shared_ptr<Vesk::IDamagable> Damagable() const override { return {}; }
    [[nodiscard]] engine::Ref<Vesk::IHealth> Health() const override { return {}; }
    [[nodiscard]] engine::Ref<Vesk::IBuffable> BuffReceiver() const override { return {}; }
    [[nodiscard]] std::int32_t Workload() const override { return 0; }
    void SetWorkload(std::int32_t) override {}
    [[nodiscard]] const Vesk::SideUnits& Units() const override { return units; }

    Vesk::SideUnits units;
};

// A field of count ready enemies scattered over a 60 x 20 lane.
struct Field {
    // Builds the scene, then the side, then the detector that searches it, and last the units,
    // which need the tower reference for their Init.
    explicit Field(int count) {
        engine::Log::SetStderrEnabled(false);
        app.GetRuntime().Scenes().AddToBuild("Battle", [](engine::Scene&) {});
        engine::Scene& scene = app.GetRuntime().Scenes().LoadScene(0);
        side = &scene.CreateObject("EnemyTower").AddComponent<BenchSide>();
        engine::GameObject& self = scene.CreateObject("Self");
        detector = std::make_unique<Vesk::TargetDetector>(
            engine::Ref<engine::Transform>(&self.GetTransform(), self.Handle()));
        const engine::Ref<Vesk::ITargetable> tower(side, side->Handle());
        // The same side is passed for both arguments, so there is just one tower in this field.
        detector->SetTower(tower, tower);
        // The fixed seed gives the same positions for the same count, so timings from different
        // runs and from both benchmarks compare like with like.
        engine::Random random(3);
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = scene.CreateObject("Unit" + std::to_string(i));
            object.GetTransform().SetPosition(
                {random.Range(-30.0f, 30.0f), 0.0f, random.Range(-10.0f, 10.0f)});
            auto& unit = object.AddComponent<BenchUnit>();
            unit.Init(Vesk::PlayerType::Red, tower, tower, {.Health = 100.0f});
            // Follows Init, and the unit joins the side's list only after both, so the list holds
            // ready units alone.
            unit.Activate();
            side->units.Add(unit);
        }
    }

    // Declared first and so destroyed last: the detector goes before the app whose scene holds the
    // objects it refers to. The side pointer does not own its component; the scene does.
    engine::HeadlessApp app;
    BenchSide* side = nullptr;
    std::unique_ptr<Vesk::TargetDetector> detector;
};

void BM_TargetGet(benchmark::State& state) {
    // The field is built outside the timed loop, so only the search is measured.
    Field field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(field.detector->Get(true, false));
    }
    // Counts candidates rather than searches, so the rate can be compared across 50, 200 and 1000
    // units: 10 searches over 200 units count as 2000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TargetGet)->Arg(50)->Arg(200)->Arg(1000);

void BM_TargetFindNearest(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Asks for up to 3 results instead of the single scored choice that Get makes, over the
        // same kind of field.
        benchmark::DoNotOptimize(field.detector->FindNearest({}, 15.0f, 3, true, false));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TargetFindNearest)->Arg(50)->Arg(200)->Arg(1000);

}  // namespace
