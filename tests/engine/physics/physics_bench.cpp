/*
 * Times whole frames of the runtime in a yard full of boxes: a character who moves and casts, ten
 * bodies that are kept tumbling, and the making and clearing of a large scene. AddYard builds the
 * same kind of ground for all three.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double FrameLength = 1.0 / 60;

/// A tiled floor, with a low or a tall box on every tile.
void AddYard(Scene& scene, int colliders) {
    // Each tile takes two boxes and the side is rounded down, so the yard can fall short of the
    // number asked for: 2050 gives 32 by 32 tiles and 2048 boxes, 10000 gives 70 by 70 and 9800.
    const int side = static_cast<int>(std::sqrt(colliders / 2));
    GameObject& yard = scene.Create("Yard");
    // A fixed seed, so that runs are timed on the same yard.
    Random dice(1);
    for (int i = 0; i < side * side; ++i) {
        const Vec3 tile = Vec3(i % side - side / 2, 0, i / side - side / 2) * 2.0f;
        yard.Add<BoxCollider>(tile - Axis::Up * 0.1f, Vec3{2, 0.2f, 2});
        yard.Add<BoxCollider>(tile + Flat(Vec3(1)), Vec3{0.6f, dice.Chance(0.5f) ? 0.4f : 5, 0.6f},
                              Euler(0, dice.Range(0.0f, 90.0f), 0));
    }
}

/// As many moves and casts as the player makes, while he blunders into one thing after another.
void CharacterFrame(benchmark::State& state) {
    Runtime runtime({});
    AddYard(runtime.GetScene(), 2050);
    auto& walker = runtime.GetScene().Create("Walker").Add<CharacterController>();
    const auto& physics = runtime.Get<Physics>();
    for ([[maybe_unused]] auto frame : state) {
        runtime.Step(FrameLength);
        const Vec3 feet = walker.Object().Position();
        for (const Vec3& way : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
            benchmark::DoNotOptimize(physics.SphereCast(feet + Axis::Up * walker.radius, walker.radius, Axis::Down));
            walker.Move(way * 0.012f);
            // Goes back to where the frame began, so that the six short moves and casts start from
            // nearly the same place.
            walker.Move(feet - walker.Object().Position());
        }
        const Vec3 heading = Euler(0, static_cast<float>(runtime.GetClock().Now()) * 40, 0) * Axis::Forward;
        // The pull towards the middle grows with distance and matches the heading's length of 1 at
        // about 33 m, near the edge of the yard. The downward part presses him onto the floor and
        // off the low boxes.
        walker.Move((heading - feet * 0.03f) * 0.06f + Axis::Down * walker.stepOffset);
    }
}
BENCHMARK(CharacterFrame)->Unit(benchmark::kMicrosecond);

void TenTumblingBodies(benchmark::State& state) {
    Runtime runtime({});
    AddYard(runtime.GetScene(), 2050);
    std::array<RigidBody*, 10> bodies{};
    for (RigidBody*& body : bodies) {
        body = &runtime.GetScene().Create("Body", {Vec3(runtime.Dice().Signed() * 9, 1, 0)}).Add<RigidBody>();
        body->Object().Add<BoxCollider>(Vec3{}, Vec3(0.2f));
    }
    for ([[maybe_unused]] auto frame : state) {
        // One body a frame is set spinning again, or the ten could come to rest and leave little
        // to time.
        runtime.Dice().Pick(bodies)->SetAngularVelocity(Vec3(12));
        runtime.Step(FrameLength);
    }
}
BENCHMARK(TenTumblingBodies)->Unit(benchmark::kMicrosecond);

void LoadAndUnloadTenThousandBoxes(benchmark::State& state) {
    for ([[maybe_unused]] auto load : state) {
        // The runtime lives inside the loop, so that its destruction is timed along with the
        // loading.
        Runtime runtime({});
        AddYard(runtime.GetScene(), 10000);
        runtime.Step(Clock::FixedStep * 2);
    }
}
BENCHMARK(LoadAndUnloadTenThousandBoxes)->Unit(benchmark::kMillisecond);

} // namespace
