/*
 * Times the slowest single frame that follows a provocation, not the average one. Each benchmark
 * hands one small function to WorstFrame, which builds a street, calls the function before each of
 * 360 steps of 1/60 s and reports the longest call and step together. What happens once is set off
 * at frame 0; dying and dragging are repeated before every step.
 */
#include "content/scenes/lasting_services.h"
#include "content/scenes/stalked_street.h"
#include "game/night/configuration_panel_manager.h"
#include "support/folders.h"

#include <benchmark/benchmark.h>

namespace Hollenby {
namespace {

/// The longest frame, without its drawing, of the six seconds in which `provoke` is called before every frame.
void WorstFrame(benchmark::State& state, void (*provoke)(StalkedStreet&, Runtime&, int frame)) {
    using Stopwatch = std::chrono::steady_clock;
    for ([[maybe_unused]] auto iteration : state) {
        // Built anew for each iteration, so that no run starts from the state the last one left.
        // The folder comes first and so outlives the runtime that was given its path.
        const TemporaryFolder folder;
        Runtime runtime({.assetFolder = AssetFolder(), .saveFolder = folder.Path()});
        Content::AddLastingServices(runtime);
        StalkedStreet street(runtime, 180);

        std::chrono::duration<double> worst{};
        for (int frame = 0; frame < 360; ++frame) {
            const auto began = Stopwatch::now();
            provoke(street, runtime, frame);
            runtime.Step(1.0 / 60);
            worst = std::max<std::chrono::duration<double>>(worst, Stopwatch::now() - began);
        }
        // Counts because FiveRuns asks for manual time; building the street is left out of it.
        state.SetIterationTime(worst.count());
    }
}

void EndTheNight(StalkedStreet& street, Runtime& /*runtime*/, int frame) {
    if (frame == 0) {
        street.night->CompleteNight();
    }
}

void StartAChase(StalkedStreet& street, Runtime& /*runtime*/, int frame) {
    if (frame == 0) {
        street.stalker->StartChase();
    }
}

void Die(StalkedStreet& street, Runtime& /*runtime*/, int /*frame*/) {
    street.death->HandlePlayerDeath(&street.stalker->Object());
}

void DragTheSlider(StalkedStreet& /*street*/, Runtime& runtime, int frame) {
    // Frame 90 gives 0.25, so every frame brings a new value.
    runtime.GetScene().Find<ConfigurationPanelManager>()->OnSensitivitySliderChanged(static_cast<float>(frame) / 360);
}

void TryAgain(StalkedStreet& street, Runtime& /*runtime*/, int frame) {
    if (frame == 0) {
        street.death->HandleTryAgainClicked();
    }
}

void FiveRuns(benchmark::internal::Benchmark* runs) {
    runs->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(WorstFrame, OfANightStart, EndTheNight)->Apply(FiveRuns);
BENCHMARK_CAPTURE(WorstFrame, OfAChaseStart, StartAChase)->Apply(FiveRuns);
BENCHMARK_CAPTURE(WorstFrame, OfADeath, Die)->Apply(FiveRuns);
BENCHMARK_CAPTURE(WorstFrame, OfASliderDrag, DragTheSlider)->Apply(FiveRuns);
BENCHMARK_CAPTURE(WorstFrame, OfTryingAgain, TryAgain)->Apply(FiveRuns);

} // namespace
} // namespace Hollenby
