/*
 * Times, by the wall clock and in milliseconds, the laying out of a street, the making of one, and
 * the building of one into a scene.
 */
#include "content/street/layout.h"
#include "content/street/street.h"
#include "engine/scene/runtime.h"

#include <benchmark/benchmark.h>

namespace Content {
namespace {

void StreetLaidOut(benchmark::State& state) {
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(LayOutStreet());
    }
}

void StreetMade(benchmark::State& state) {
    while (state.KeepRunning()) {
        const Street street;
    }
}

void StreetPutIntoAScene(benchmark::State& state) {
    // Made once outside the loop, so its own making is left out, while each round pays for a fresh
    // Runtime.
    const Street street;
    while (state.KeepRunning()) {
        Runtime runtime({});
        benchmark::DoNotOptimize(street.Build(runtime.GetScene()));
    }
}

BENCHMARK(StreetLaidOut)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StreetMade)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StreetPutIntoAScene)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Content
