#include "content/scenes/menu/menu_scene.h"

#include <benchmark/benchmark.h>

namespace {

/// What the player waits for after the boot screen.
void DrawTheMenuScene(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(Content::DrawMenuScene());
    }
}
BENCHMARK(DrawTheMenuScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
