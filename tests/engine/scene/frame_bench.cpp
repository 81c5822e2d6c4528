/*
 * Times one engine frame over a scene of 3000 objects, a tenth of which spin and a thirtieth of
 * which also run an endless sequence. The replaced global operator new counts heap allocations,
 * and the benchmark reports how many were made while it was timing.
 */
#include "engine/scene/component.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Kept per thread, so what other threads allocate is not counted.
thread_local std::size_t allocations = 0;

class Spinner final : public Component {
public:
    Sequence Doze() {
        for (;;) {
            co_await Seconds(Dice().Range(0.0f, 1.0f));
        }
    }

private:
    void OnUpdate() override { Object().Rotate(Axis::Up, DeltaTime()); }
};

void FrameOf3000Objects(benchmark::State& state) {
    Runtime runtime({});
    for (int i = 0; i < 3000; ++i) {
        GameObject& object = runtime.GetScene().Create("Object");
        if (i % 10 == 0) {
            auto& spinner = object.Add<Spinner>();
            if (i % 30 == 0) {
                spinner.StartSequence(spinner.Doze());
            }
        }
    }
    // This untimed frame lets the components start, which keeps that cost out of the timing and
    // the count.
    runtime.Step(1.0 / 60);

    const std::size_t before = allocations;
    for ([[maybe_unused]] auto iteration : state) {
        runtime.Step(1.0 / 60);
    }
    const std::size_t during = allocations - before;
    // A total over the timed loop, not a figure per frame: two allocations a frame over 500
    // iterations would show as 1000.
    state.counters["allocations"] = static_cast<double>(during);
}
BENCHMARK(FrameOf3000Objects)->Unit(benchmark::kMicrosecond);

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
