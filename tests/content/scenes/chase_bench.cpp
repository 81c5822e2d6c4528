#include "content/scenes/stalked_street.h"
#include "support/folders.h"

#include <benchmark/benchmark.h>

namespace Hollenby {
namespace {

/// A whole frame of the real game without its picture. The chase's cost is the difference between the two: he runs
/// from far down the street to the bedroom, again and again.
void NightFrame(benchmark::State& state, bool isChased) {
    const TemporaryFolder saveFolder;
    Runtime runtime({.seed = 1, .assetFolder = AssetFolder(), .saveFolder = saveFolder.Path()});
    const StalkedStreet street(runtime, 1e6f);
    street.stalker->baseAngerPerSecond = 0;

    while (state.KeepRunning()) {
        if (street.death->IsPlayerDead()) {
            street.death->RewardGivenRevive();
        }
        if (isChased && !street.stalker->IsChasing()) {
            street.stalker->StartChase();
        }
        runtime.Step(1.0 / 60);
    }
}

BENCHMARK_CAPTURE(NightFrame, Stalked, false)->Unit(benchmark::kMicrosecond)->Iterations(6000);
BENCHMARK_CAPTURE(NightFrame, Chased, true)->Unit(benchmark::kMicrosecond)->Iterations(6000);

} // namespace
} // namespace Hollenby
