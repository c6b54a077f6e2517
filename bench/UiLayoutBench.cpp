/*
 * Times three UI jobs on the same tree of 200 labelled grid cells: rebuilding the layout, building
 * the draw list and casting a ray at a point. Each benchmark builds its own GridScene outside the
 * timed loop, and the constructor lays the tree out once, so the loops start from settled
 * rectangles. Nothing in the tree is changed between iterations.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRaycaster.h"

namespace {

// In 5 columns this makes 40 rows. With 180 by 220 cells and gaps of 12 the grid is 5 * 180 + 4 *
// 12 = 948 wide and 40 * 220 + 39 * 12 = 9268 high, so it fits the 1080 width but runs far past
// the 1920 height.
constexpr int kCells = 200;

// A canvas holding a 5-column grid of cells, each an image with a label, sized by a fitter.
class GridScene {
public:
    GridScene() {
        engine::Runtime& runtime = _app.GetRuntime();
        runtime.Scenes().AddToBuild("Bench", [](engine::Scene&) {});
        engine::Scene& scene = runtime.Scenes().LoadScene(0);
        runtime.GetScreen().SetSize(1080, 1920);
        // The scene owns this object; the pointer is good only as long as `_app` lives.
        canvas = &scene.CreateObject("Canvas");
        engine::RectTransform::Ensure(*canvas);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject& grid = canvas->CreateChild("Grid");
        engine::RectTransform::Ensure(grid);
        auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
        layout.SetConstraint(engine::GridConstraint::FixedColumnCount);
        layout.SetConstraintCount(5);
        layout.SetCellSize({180, 220});
        layout.SetSpacing({12, 12});
        layout.SetChildAlignment(engine::Alignment::UpperCenter);
        layout.SetAlignLastLineAlone(true);
        auto& fitter = grid.AddComponent<engine::ContentSizeFitter>();
        fitter.SetVerticalFit(engine::FitMode::PreferredSize);
        for (int i = 0; i < kCells; ++i) {
            engine::GameObject& cell = grid.CreateChild("Cell" + std::to_string(i));
            engine::RectTransform::Ensure(cell);
            cell.AddComponent<engine::Image>().SetSpriteId("ui/cell");
            engine::GameObject& label = cell.CreateChild("Label");
            engine::RectTransform::Ensure(label).Stretch();
            label.AddComponent<engine::Text>().SetText("<color=#FFCC00FF>Lv</color> " +
                                                       std::to_string(i));
        }
        // Without this first pass the draw-list and raycast benchmarks, which never rebuild by
        // themselves, would not start from a finished layout.
        engine::LayoutRebuilder::Rebuild(*canvas);
    }

    engine::Runtime& Runtime() { return _app.GetRuntime(); }
    engine::GameObject* canvas = nullptr;

private:
    engine::HeadlessApp _app;
};

void BM_UiGridLayout200(benchmark::State& state) {
    GridScene scene;
    for (auto _ : state) {
        // The work repeated here is a rebuild from the root of a tree that is already laid out.
        engine::LayoutRebuilder::Rebuild(*scene.canvas);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UiGridLayout200);

void BM_UiDrawList200(benchmark::State& state) {
    GridScene scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::UiDrawList::Build(scene.Runtime()));
    }
}
BENCHMARK(BM_UiDrawList200);

void BM_UiRaycast200(benchmark::State& state) {
    GridScene scene;
    for (auto _ : state) {
        // 540 is the middle of the 1080 wide screen set up in GridScene.
        benchmark::DoNotOptimize(engine::UiRaycaster::Raycast(scene.Runtime(), {540, 300}));
    }
}
BENCHMARK(BM_UiRaycast200);

}  // namespace
