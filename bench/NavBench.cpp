#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/testing/HeadlessApp.h"

namespace {

// A battle's worth of agents: two armies of 500 in loose ranks walk through each other to the
// mirrored place on the far side, where they stand in ranks closer than their radii. One frame
// per iteration (each 1/30 s), avoidance on or off; the field is laid out afresh every 300
// frames so the measure covers the crossing, the crush and the standing ranks.
void BM_NavFrameThousandAgents(benchmark::State& state) {
    const bool avoidance = state.range(0) != 0;
    constexpr int kAgents = 1000;
    constexpr int kFramesPerBattle = 300;
    engine::HeadlessApp app;
    engine::Runtime& runtime = app.GetRuntime();
    runtime.Scenes().AddToBuild("Field", [](engine::Scene&) {});
    engine::Scene& scene = runtime.Scenes().LoadScene(0);
    runtime.Local<engine::NavWorld>().SetSurface(engine::NavSurface{-40, 40, -40, 40});

    std::vector<engine::NavAgent*> agents;
    std::vector<engine::Vec3> starts;
    for (int i = 0; i < kAgents; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const int rank = i / 2;
        starts.push_back({side * (12.0f + 0.9f * static_cast<float>(rank % 10)), 0,
                          0.9f * static_cast<float>(rank / 10) - 22.0f});
        auto& agent = scene.CreateObject("Unit").AddComponent<engine::NavAgent>();
        agent.avoidancePriority = 49 + i % 2;
        agent.obstacleAvoidanceType = avoidance ? engine::ObstacleAvoidanceType::HighQuality
                                                : engine::ObstacleAvoidanceType::None;
        agents.push_back(&agent);
    }
    auto layOut = [&] {
        for (int i = 0; i < kAgents; ++i) {
            agents[i]->Warp(starts[i]);
            agents[i]->SetDestination({-starts[i].x, 0, starts[i].z});
        }
    };
    layOut();
    app.Step();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kFramesPerBattle == 0) {
            state.PauseTiming();
            layOut();
            state.ResumeTiming();
        }
        app.Step();
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_NavFrameThousandAgents)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
