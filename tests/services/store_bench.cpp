#include "services/store.h"
#include "support/folders.h"

#include <benchmark/benchmark.h>

namespace {

/// What the frame waits for when the sensitivity slider moves: one changed value, saved.
void SaveAChange(benchmark::State& state) {
    const TemporaryFolder folder;
    Store store(folder.Path());
    store.SetInt("CurrentNight", 12);
    float sensitivity = 0;
    for ([[maybe_unused]] auto iteration : state) {
        sensitivity += 0.001f;
        store.SetFloat("SensitivitySlider", sensitivity);
        store.Save();
    }
}
BENCHMARK(SaveAChange)->Unit(benchmark::kMicrosecond);

} // namespace
