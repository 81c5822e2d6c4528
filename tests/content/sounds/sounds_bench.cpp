/*
 * Measures in real time how many milliseconds it takes to construct the whole set of sounds.
 */
#include "content/sounds/sounds.h"

#include <benchmark/benchmark.h>

namespace {

void SynthesiseEveryClip(benchmark::State& state) {
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(Content::Sounds());
    }
}
BENCHMARK(SynthesiseEveryClip)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
