/*
 * Measures the time of one simulated frame for a fully equipped player among many colliders. The
 * scene and the player are built once, outside the timed loop. The loop turns him, takes him back
 * when he has strayed too far and steps the runtime, while the forward key stays down from the
 * setup on.
 */
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "game/items/item_object.h"
#include "game/items/player_inventory.h"
#include "game/player/modules/bob_module.h"
#include "game/player/modules/ladder_module.h"
#include "game/player/modules/pick_up_module.h"
#include "game/player/modules/rigidbody_push_module.h"
#include "game/player/simple_player_use.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Pacewright;

/// 1,600 floor tiles with 400 crates on them, some low enough to step onto.
void BuildWarehouse(Scene& scene, Random& dice) {
    GameObject& warehouse = scene.Create("Warehouse");
    for (int x = -20; x < 20; ++x) {
        for (int z = -20; z < 20; ++z) {
            const Vec3 tile(2 * x, -0.1f, 2 * z);
            warehouse.Add<BoxCollider>(tile, Vec3{2, 0.2f, 2});
            // Comparing the remainder with 0 also works for negative numbers, where -19 % 2 is -1.
            // The tile at the origin gets no crate, which keeps his starting place free.
            if (x % 2 != 0 && z % 2 != 0) {
                warehouse.Add<BoxCollider>(tile, Vec3{2, dice.Range(0.3f, 2.0f), 2});
            }
        }
    }
}

/// A whole frame of a player with every module and an item in his hand, who walks in circles and runs into things.
void PlayerAmong2000Colliders(benchmark::State& state) {
    Runtime runtime({});
    Scene& scene = runtime.GetScene();
    BuildWarehouse(scene, runtime.Dice());

    GameObject& body = scene.Create("Player", {{0, 0.02f, 0}});
    body.Add<CharacterController>();
    auto& player = body.Add<Player>();
    player.Main.Camera = body.AddChild("Camera").Add<Camera>();
    // The default has to name a surface that exists, because a footstep that finds none throws.
    player.Footstep.Asset = std::make_shared<FootstepAsset>(FootstepAsset{"Tile", {{.name = "Tile"}}});
    body.Add<Modules::BobModule>();
    body.Add<Modules::LadderModule>();
    body.Add<Modules::PickUpModule>();
    body.Add<Modules::RigidbodyPushModule>();
    body.Add<Lanecrest::SimplePlayerUse>().mainCamera = player.Main.Camera->Object();
    body.Add<PlayerInventory>().PickUpItem(&scene.Create("Item").Add<ItemObject>());
    runtime.Get<Input>().PressKey(Key::W);

    for ([[maybe_unused]] auto frame : state) {
        player.TargetLookAngles.x = Repeat(player.TargetLookAngles.x + 1, 360);
        // The floor ends at about 40, so he is taken back before he can walk off it.
        if (Length(body.Position()) > 30) {
            player.TeleportTo({0, 0.02f, 0}, true);
        }
        runtime.Step(1.0 / 60);
    }
}
BENCHMARK(PlayerAmong2000Colliders)->Unit(benchmark::kMicrosecond);

} // namespace
