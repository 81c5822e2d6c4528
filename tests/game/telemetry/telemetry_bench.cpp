/*
 * Measures what one logged event costs the caller, with the runtime and the local providers set up
 * once outside the timed loop.
 */
#include "game/telemetry/telemetry.h"
#include "services/local_providers.h"
#include "support/folders.h"

#include <benchmark/benchmark.h>

namespace {

/// From the call to the line in the file.
void SendAnEvent(benchmark::State& state) {
    // Declared first, so that it outlasts the runtime that writes into it.
    const TemporaryFolder folder;
    Runtime runtime({.saveFolder = folder.Path()});
    UseLocalProviders(runtime);
    runtime.GetScene().Create("Telemetry").Add<Hollenby::FirebaseTelemetry>();

    while (state.KeepRunning()) {
        Hollenby::FirebaseTelemetry::LogTaskSelected(3, "trash", "Take Out the Trash");
    }
}
BENCHMARK(SendAnEvent)->Unit(benchmark::kMicrosecond);

} // namespace
