/*
 * Times looking up a singleton in a built container, once through its interface and once from a
 * child container.
 */
#include "engine/di/Container.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};

struct Clock : IClock {
    int Now() const override { return 1; }
};

void BM_DiResolveBuiltSingletonUnderInterface(benchmark::State& state) {
    engine::Container container;
    container.BindSingleton<Clock>().As<IClock>();
    container.Build();
    // Resolved once beforehand, so creating the instance cannot fall into the timed loop.
    container.Resolve<IClock>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&container.Resolve<IClock>());
    }
}
BENCHMARK(BM_DiResolveBuiltSingletonUnderInterface);

// A scene scope asking for a project-scope service.
void BM_DiResolveFromParentScope(benchmark::State& state) {
    engine::Container project;
    project.BindSingleton<Clock>();
    project.Build();
    // The child binds nothing itself, so each lookup has to be answered by its parent.
    engine::Container scene(project);
    scene.Build();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&scene.Resolve<Clock>());
    }
}
BENCHMARK(BM_DiResolveFromParentScope);

}  // namespace
