/*
 * Measures what navigation costs: baking a mesh, starting a runtime with one, and running frames
 * with an agent that follows paths or an obstacle that carves. All of them use the same kind of
 * field, which Install puts into a scene as a surface.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double FrameLength = 1.0 / 60;

/// As large as the street, with a thousand walls and trunks on it.
NavMeshPtr BakeField() {
    NavGeometry solids;
    solids.AddBox({Axis::Down}, {160, 2, 120});
    // A fixed seed gives the same field at each bake, so that runs can be compared. The braces
    // below also fix the order in which the dice are thrown.
    Random dice(1);
    for (int i = 0; i < 1000; ++i) {
        const Transform place{{dice.Signed() * 78, 1, dice.Signed() * 58}, Euler(0, dice.Range(0.0f, 180.0f), 0)};
        solids.AddBox(place, {dice.Chance(0.3f) ? 4 : 0.4f, 3, 0.4f});
    }
    return std::make_shared<NavMesh>(std::move(solids));
}

void Install(Runtime& runtime) {
    // Baked at the first call and then shared. Where Install is called inside the measured loop,
    // the warm-up takes in that one bake.
    static const NavMeshPtr field = BakeField();
    runtime.GetScene().Build([&] { runtime.GetScene().Create("Field").Add<NavSurface>().mesh = field; });
}

void BakeNavMesh(benchmark::State& state) {
    for ([[maybe_unused]] auto bake : state) {
        benchmark::DoNotOptimize(BakeField());
    }
}
BENCHMARK(BakeNavMesh)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadNavMesh(benchmark::State& state) {
    for ([[maybe_unused]] auto load : state) {
        Runtime runtime({});
        Install(runtime);
    }
}
BENCHMARK(LoadNavMesh)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.1);

/// After a quarry 40 m ahead, with a new path four times a second.
void AgentFrame(benchmark::State& state) {
    Runtime runtime({});
    Install(runtime);
    auto& agent = runtime.GetScene().Create("Agent").Add<NavAgent>();
    agent.Warp({});
    for ([[maybe_unused]] auto frame : state) {
        // At 60 frames a second, 15 frames are a quarter of a second. The goal goes round the
        // origin by 20 degrees a second, and so by 5 from one path to the next.
        if (runtime.GetClock().Frame() % 15 == 0) {
            agent.SetDestination(Euler(0, static_cast<float>(runtime.GetClock().Now()) * 20, 0) * Axis::Forward *
                                 40.0f);
        }
        runtime.Step(FrameLength);
    }
}
BENCHMARK(AgentFrame)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.1);

void CarvingFrame(benchmark::State& state) {
    Runtime runtime({});
    Install(runtime);
    auto& obstacle = runtime.GetScene().Create("Obstacle").Add<NavObstacle>();
    for ([[maybe_unused]] auto frame : state) {
        // Switching over in each frame makes every measured frame cut the hole or close it again.
        obstacle.carving = !obstacle.carving;
        runtime.Step(FrameLength);
    }
}
BENCHMARK(CarvingFrame)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.1);

} // namespace
