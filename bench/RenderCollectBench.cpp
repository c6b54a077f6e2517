/*
 * Times building the draw list for one camera over a fixed set of sprites. The scene is laid out
 * once and no frame is stepped, so the loop measures collection alone.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessApp.h"

namespace {

// A battlefield of 1,000 sprites spread over the lanes, in a few sorting orders.
void BM_CollectThousandSprites(benchmark::State& state) {
    engine::HeadlessApp app;
    engine::Runtime& runtime = app.GetRuntime();
    runtime.Scenes().AddToBuild("Battle", [](engine::Scene&) {});
    engine::Scene& scene = runtime.Scenes().LoadScene(0);

    engine::GameObject& eye = scene.CreateObject("Main Camera");
    eye.GetTransform().SetPosition({0, 20, -22});
    eye.GetTransform().SetRotation(engine::Quat::Euler({45, 0, 0}));
    const auto& camera = eye.AddComponent<engine::Camera>();

    constexpr int kSprites = 1000;
    for (int i = 0; i < kSprites; ++i) {
        engine::GameObject& unit = scene.CreateObject("Unit");
        // Both coordinates follow from i, so each run gets the same layout: i = 1 lands at x = -4,
        // z = 17. The pattern repeats every 40 sprites, which puts 25 on each spot.
        unit.GetTransform().SetPosition(
            {static_cast<float>(i % 10) - 5.0f, 0.0f, static_cast<float>((i * 37) % 40) - 20.0f});
        auto& sprite = unit.AddComponent<engine::SpriteRenderer>("Unit/Melee");
        // Orders 0, 1 and 2 alternate, so creation order is not already sorted.
        sprite.SetSortingOrder(i % 3);
    }

    for (auto _ : state) {
        std::vector<engine::DrawItem> items = engine::CollectDrawList(runtime, camera);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_CollectThousandSprites);

}  // namespace
